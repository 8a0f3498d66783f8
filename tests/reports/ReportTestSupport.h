// A report being built into a recording control over a fresh object set,
// with the clock at 2024-03-05 14:07 and version 3.1.7.
#pragma once

#include <gtest/gtest.h>

#include "core/modMVAllData.h"
#include "platform/ProgramVersion.h"
#include "reports/modReports.h"
#include "support/RecordingReportControl.h"
#include "support/TestServices.h"

namespace varnel::test {

class ReportTest : public ::testing::Test {
 protected:
  ReportTest() : objects(MakeProjectObjects()), state(control, objects) {
    services.clock.now = DateTime{2024, 3, 5, 14, 7, 30};
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
    SetProgramVersion({3, 1, 7});
    InitializeReportDocument(state, control, objects, "Propulsion");
  }

  // A new 10-column page; the index of its next row.
  int32_t NewPage() {
    CreateReportPage(state, 10);
    return 0;
  }
  const RecordedPage& page() const { return control.Page(state.pageIndex); }
  int32_t RowCount() const { return static_cast<int32_t>(page().rowHeights.size()); }

  ScopedTestServices services;
  RecordingReportControl control;
  ProjectObjects objects;
  ReportState state;
};

}  // namespace varnel::test
