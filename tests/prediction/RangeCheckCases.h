// A table-driven harness for the range checks: each case names a check ID,
// a hull, the mode and what the statuses, the note and the rows must be.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MethodCheckTestSupport.h"
#include "support/TestServices.h"

namespace varnel::test {

struct RangeCheckCase {
  std::string what;
  int32_t id;
  HullCase hull = {};
  int32_t mode = kCheckModeResistance;
  std::function<void(ProjectObjects&)> tweak = nullptr;
  std::optional<CheckStatus> speed = std::nullopt;
  std::optional<CheckStatus> params = std::nullopt;
  std::optional<CheckStatus> notesStatus = std::nullopt;
  std::optional<std::string> notes = std::nullopt;
  // Further expectations on the rows.
  std::function<void(const CheckOutcome&)> rows = nullptr;
};

inline void RunRangeCheckCases(const std::vector<RangeCheckCase>& cases) {
  ScopedTestServices services;
  for (const RangeCheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectObjects p = MakeCheckProject(c.hull);
    if (c.tweak) c.tweak(p);
    const CheckOutcome o = RunCheck(p, c.id, c.mode);
    if (c.speed) {
      EXPECT_EQ(o.speed, *c.speed);
    }
    if (c.params) {
      EXPECT_EQ(o.params, *c.params);
    }
    if (c.notesStatus) {
      EXPECT_EQ(o.notesStatus, *c.notesStatus);
    }
    if (c.notes) {
      EXPECT_EQ(o.notes, *c.notes);
    }
    if (c.rows) c.rows(o);
  }
}

// The status of the row named `name`.
inline std::optional<CheckStatus> RowStatus(const CheckOutcome& o, std::string_view name) {
  const ParameterCheckRow* row = o.Row(name);
  if (!row) return std::nullopt;
  return row->Status;
}

}  // namespace varnel::test
