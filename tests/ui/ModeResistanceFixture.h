// A resistance mode window on a new project, offscreen at 1280 x 800 with
// the fixed screen metrics, for the window's tests.
#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "platform/DataGridTypes.h"
#include "support/TestServices.h"
#include "ui/UiTestSupport.h"
#include "ui/frmModeResistance.h"

namespace varnel::test {

struct ModeResistanceFixture {
  ThemeLoaded theme;
  ScopedTestServices services;
  ProjectLifeCycle life;
  std::unique_ptr<IModeResistanceWindow> window;

  ModeResistanceFixture() {
    SetGlobalConstants();
    SetGridScreenMetrics(GridScreenMetrics{});
    life.CreateNewProject();
    window = MakeModeResistanceWindow(life);
    window->Widget().resize(1280, 800);
    window->Rebuild();
  }
  template <typename W = QWidget>
  W& Child(const char* name) {
    return NamedChild<W>(window->Widget(), name);
  }
};

}  // namespace varnel::test
