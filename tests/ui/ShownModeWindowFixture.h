// Either mode window on a new project, shown offscreen with the text measure
// and screen metrics the program installs, so columns widen to their
// headings and grids scroll as they do on screen.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/modMVAllData.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectObjects.h"
#include "platform/qt/GridQtServices.h"
#include "shell/GraphBlend.h"
#include "support/TestServices.h"
#include "ui/MenuRecordingMainWindow.h"
#include "ui/UiTestSupport.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"

namespace varnel::test {

struct ShownModeWindow {
  ThemeLoaded theme;
  ScopedTestServices services;
  GridQtServices grids;
  MenuRecordingMainWindow main;
  ProjectLifeCycle life;
  GraphState graphs;
  std::unique_ptr<IModeWindow> window;

  // `mode`: 0 resistance, 1 propulsion; `setup` changes the new project
  // before the window is made.
  ShownModeWindow(int16_t mode, const std::function<void(ProjectObjects&)>& setup, QSize size) {
    SetGlobalConstants();
    SetGraphBlendSleeper([](int32_t) {});
    life.CreateNewProject();
    life.SetCurrentMode(mode);
    if (setup) setup(life.Objects());
    if (mode == 0)
      window = MakeModeResistanceWindow(life);
    else
      window = MakeModePropulsionWindow(life, &graphs);
    window->Widget().resize(size);
    window->Rebuild();
    window->Widget().show();
    QApplication::processEvents();
  }
  ~ShownModeWindow() {
    window.reset();
    SetGraphBlendSleeper(nullptr);
  }
  ShownModeWindow(const ShownModeWindow&) = delete;
  ShownModeWindow& operator=(const ShownModeWindow&) = delete;

  template <typename W = QWidget>
  W& Child(const char* name) {
    return NamedChild<W>(window->Widget(), name);
  }
  // A child's rectangle in the window's pixels.
  QRect InWindow(const QWidget& child, const QRect& rect) const {
    return rect.translated(child.mapTo(&window->Widget(), QPoint(0, 0)));
  }
};

}  // namespace varnel::test
