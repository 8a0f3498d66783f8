// Reports built by the program's report assembly into the real viewer
// control, as the main window's report command builds them, with the clock
// at 2024-03-05 14:07, version 3.1.7 and the report graphs drawn from one
// graph object.
#pragma once

#include <gtest/gtest.h>

#include "core/ErrorTrap.h"
#include "core/modMVAllData.h"
#include "graphs/GraphState.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "platform/ProgramVersion.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "reports/ReportAssembly.h"
#include "reports/qt/PelloraReportControl.h"
#include "reports/qt/ReportGraphSurfaces.h"
#include "support/TestServices.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {

class ReportViewerTest : public ::testing::Test {
 protected:
  ReportViewerTest() {
    services.clock.now = DateTime{2024, 3, 5, 14, 7, 0};
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
    SetProgramVersion({3, 1, 7});
    graphState.ResetForNewProject(0);
    InstallQtReportGraphEnvironment(graphState, [this](int32_t) { return &graph; });
    widget.resize(900, 700);
  }
  ~ReportViewerTest() override { SetReportGraphEnvironment({}); }

  // The report built as the main window's report command does: one error
  // step, then the preview.
  void Show(int32_t mode, int32_t type, const ProjectObjects& objects, bool resultsCurrent = true) {
    RunStep("showing report", [&] { BuildReportForMode(mode, type, control, objects, resultsCurrent); });
    ShowReportPreview(control);
  }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  TempDir dir;
  GraphState graphState;
  clsMVCoordinateGraph graph;
  Pellora widget;
  PelloraReportControl control{widget, &widget};
};

}  // namespace varnel::test
