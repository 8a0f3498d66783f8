// A method check judges a hull alike in metres and in feet. The checks work
// in feet, and a project's values are converted into feet at its 10
// significant digits, so a ratio typed on a note's threshold or a row's
// limit in metres arrives up to about 1e-9 of itself off it (the areas
// below give 0.20000000007, 0.50000000021 and 0.76650000022, and 0.8 from
// 93.048 / 116.31 lies below it); it must be judged as on it, as it is in
// feet, where nothing is converted.
#include <gtest/gtest.h>

#include <string>

#include "MethodCheckTestSupport.h"
#include "dataobjects/clsMVUnits.h"
#include "model/clsMVHull.h"
#include "support/TestServices.h"

namespace varnel::test {
namespace {

using S = CheckStatus;

// The transom and maximum section areas, typed in the length unit's
// squares: their ratio is the decimal number typed.
struct TransomCase {
  const char* what;
  int32_t id;
  double sectionArea, transomArea;
  S notesStatus;
  const char* notes;
  const char* row;  // a row whose limit the ratio lies on ("" for none)
};

const TransomCase kCases[] = {
    // Roach: a transom up to 0.2 of the section is a warning, beyond it a failure.
    {"Roach at 0.2", 23, 50, 10, S::Uncertain, "Warning: Cannot evaluate transom sterns.", ""},
    // Oortmerssen: a transom beyond half the section exceeds the data set.
    {"Oortmerssen at 0.5", 19, 21.9, 10.95, S::OK, "", ""},
    // Jin (1988): ATR/AX up to 0.73 x 1.05 = 0.7665.
    {"Jin (1988) at 0.7665", 15, 28.9, 22.15185, S::OK, "", "ATR/AX"},
    {"Jin (1988) at 0.7665 of larger areas", 15, 121.86, 93.40569, S::OK, "", "ATR/AX"},
    // NTUA series: a transom below 0.8 of the section exceeds the data set.
    {"NTUA at 0.8", 18, 116.31, 93.048, S::OK, "", ""},
};

ProjectObjects HullIn(int32_t lengthIndex, const TransomCase& c) {
  ProjectObjects p = MakeCheckProject(HullCase{.lb = 6, .bt = 3, .cx = 0.8, .cp = 0.62, .lcb = 0.47, .ie = 15, .fn = 0.45});
  // A project converts at its significant digits.
  p.units->LetSigDigits(kProjectSignificantDigits);
  p.units->LetLengthIndex(lengthIndex);
  p.units->LetAreaIndex(lengthIndex);
  p.hull->LetAreaSectMax(c.sectionArea);
  p.hull->LetAreaSectAtTr(c.transomArea);
  return p;
}

TEST(MethodCheckUnits, ARatioOnAThresholdOrALimitIsJudgedAlikeInMetresAndFeet) {
  ScopedTestServices services;
  for (const TransomCase& c : kCases) {
    for (const int32_t lengthIndex : {0, 1}) {  // feet, metres
      SCOPED_TRACE(std::string(c.what) + (lengthIndex == 0 ? " in feet" : " in metres"));
      ProjectObjects p = HullIn(lengthIndex, c);
      const CheckOutcome o = RunCheck(p, c.id);
      EXPECT_EQ(o.notesStatus, c.notesStatus);
      EXPECT_EQ(o.notes, c.notes);
      if (std::string(c.row).empty()) continue;
      const ParameterCheckRow* row = o.Row(c.row);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->Status, S::OK) << row->Value << " in " << row->Range;
    }
  }
}

}  // namespace
}  // namespace varnel::test
