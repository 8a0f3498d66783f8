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
  // The vessel drag typed by the user ("Defined"): 300 at speed `typedAt`,
  // none at the other speeds.
  void TypeVesselDragAtOneSpeed(int16_t typedAt) {
    constexpr int32_t kDefinedTechnique = 3;
    objects.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
    objects.resistance->LetHullDragTechnique(kDefinedTechnique);
    clsMVSpeedPerformance& r = *objects.speedPerformance;
    for (int16_t i = 0; i < r.count(); ++i) r.LetDragBareHull(i == typedAt ? 300 : 0, i);
  }
  int32_t RowCount() const { return static_cast<int32_t>(page().rowHeights.size()); }

  ScopedTestServices services;
  RecordingReportControl control;
  ProjectObjects objects;
  ReportState state;
};

}  // namespace varnel::test
