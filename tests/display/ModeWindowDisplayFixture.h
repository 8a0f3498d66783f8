// The assembled main window on the real X server for the mode windows'
// tests: assembled as main() assembles the program (app/ProgramAssembly.h),
// the desktop clipboard, recording message boxes and scripted file dialogs;
// a fixture project opened through File, Open. Clicks and keys go through
// the X server (DisplayTestSupport.h), the keys that answer modal boxes too,
// since the window manager's handing back of the focus after a box depends
// on them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "app/frmVarnel.h"
#include "core/UserMessages.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/GridQtServices.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtUserMessages.h"
#include "shell/ModeWindow.h"
#include "support/TestServices.h"
#include "support/qt/EventWait.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"

namespace varnel::test {

// Plays the user in the next modal window: once the window manager has
// made it the active window, `action` runs on it inside its modal loop. A
// box never made active, or left open by the action, is closed once the
// tests' safety net against a hang has run out (EventWait.h): Forced().
class ModalAction {
 public:
  explicit ModalAction(std::function<void(QWidget& box)> action);
  ~ModalAction();
  ModalAction(const ModalAction&) = delete;
  ModalAction& operator=(const ModalAction&) = delete;
  bool Done() const { return done_; }
  // The action left the box open; it was closed without it.
  bool Forced() const { return forced_; }
  const QString& Title() const { return title_; }

 private:
  struct Poll;
  std::unique_ptr<Poll> poll_;
  bool done_ = false;
  bool forced_ = false;
  QString title_;
};

// A key pressed as a user presses it: through the X server (xdotool), so it
// reaches the window that has the focus the way a real key does. The caller
// asserts the result (DisplayTestSupport.h).
[[nodiscard]] testing::AssertionResult PressKeyThroughServer(Qt::Key key);
// A key pressed through the X server in the next modal window (a failure
// when it could not be sent; the box is then closed for the test).
std::function<void(QWidget& box)> PressKeyIn(Qt::Key key);

// While it lives, the program's message boxes are shown for real, in place
// of the recording ones.
class RealBoxes final : public IUserMessages {
 public:
  explicit RealBoxes(IUserMessages& previous) : previous_(previous) { SetUserMessages(this); }
  ~RealBoxes() override { SetUserMessages(&previous_); }
  RealBoxes(const RealBoxes&) = delete;
  RealBoxes& operator=(const RealBoxes&) = delete;
  void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location, double speed,
                          int32_t helpContext) override {
    boxes_.ShowWarningMessage(kind, message, location, speed, helpContext);
  }
  MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageButtons buttons,
                            MessageIcon icon) override {
    return boxes_.ShowMessage(title, text, buttons, icon);
  }

 private:
  IUserMessages& previous_;
  QtUserMessages boxes_;
};

class ModeWindowDisplayTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies tests/data/app/<fixture> into the temporary folder and opens it;
  // the caller asserts the result.
  [[nodiscard]] testing::AssertionResult Open(const std::string& fixture = "CoastalShipPropulsion.mvvl");
  // A grid view of a mode window by its name; nullptr (a failure naming it)
  // when there is none: the caller asserts it.
  GridView* ModeGrid(IModeWindow& mode, const char* name);
  IModeWindow& Resistance() { return window->ModeResistance(); }
  IModeWindow& Propulsion() { return window->ModePropulsion(); }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  TempDir dir;
  ScriptedFileDialogs dialogs;
  std::unique_ptr<GridQtServices> grids;
  GraphState graphState;
  ProjectLifeCycle life;
  AssembledMainWindow window;
};

}  // namespace varnel::test
