// What the tests on the real X server share: the assembled main window with
// a fixture project, shown and activated; real mouse clicks and keys (through
// the window system, so pop-ups, grabs and focus behave as for a user) on a
// grid's cells and list arrows; waiting for pop-ups and windows; screenshots
// into the build tree (<build>/display-screenshots/).
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QMenuBar>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/GridQtServices.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/ModeWindow.h"
#include "support/TestServices.h"
#include "support/qt/EventWait.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"

namespace varnel::test {

// ---- Waiting -------------------------------------------------------------------------

// WaitUntil and its kin (support/qt/EventWait.h) wait for an event; this
// settles what is still on its way: every event the X server has sent the
// program so far handled, then every event the program posted in turn. What
// a key or a click set going has then happened, or never will.
[[nodiscard]] testing::AssertionResult HandleEverythingInFlight();
// Shows the window, raises and activates it, and waits until the window
// manager has made it the active window.
bool ShowAndActivate(QWidget& window);
// The pop-up window open now (a list's drop-down, a menu), after waiting for one.
QWidget* WaitForPopup();
// Waits until no pop-up is open.
[[nodiscard]] bool WaitForNoPopup();

// ---- Real input ----------------------------------------------------------------------
// Clicks and keys go to the X server (xdotool, through the XTEST extension),
// so the window manager, the pointer and keyboard grabs and Qt's xcb input
// path see them as a user's: they reach whatever window is under the pointer
// or has the X input focus, whatever the test expects. Each call returns once
// the program has received them; it fails, saying why, when xdotool is
// missing or failed or when the program did not receive them, and the caller
// stops there: ASSERT_TRUE(Click(...)).

// A click of the left button at `point` of `widget`, at its place on the screen.
[[nodiscard]] testing::AssertionResult Click(QWidget& widget, QPoint point);
[[nodiscard]] testing::AssertionResult DoubleClick(QWidget& widget, QPoint point);
// The pointer moved to `point` of `widget` (and rests there).
[[nodiscard]] testing::AssertionResult MovePointer(QWidget& widget, QPoint point);
// The mouse wheel turned at `point` of `widget`: `notches` down, or up when
// negative.
[[nodiscard]] testing::AssertionResult TurnWheel(QWidget& widget, QPoint point, int notches);
// A key stroke, to the window that has the keyboard focus (the pop-up while
// one is open). Qt::GroupSwitchModifier holds AltGr.
[[nodiscard]] testing::AssertionResult PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Characters typed on the keyboard, then `finish` (none: Qt::Key_unknown).
[[nodiscard]] testing::AssertionResult TypeText(const QString& text, Qt::Key finish = Qt::Key_Return);
// A key stroke that is not waited for: for a key that opens a modal box
// (its loop runs before the key's release arrives) or that a box answers.
[[nodiscard]] testing::AssertionResult SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The mouse wheel turned `notches` notches down the page with the pointer at
// `point` of `widget`; returns once the X server has taken the turns (the
// caller waits for what they scroll).
[[nodiscard]] testing::AssertionResult TurnWheelDown(QWidget& widget, QPoint point, int notches);

// A command of the window's menu bar chosen as a user chooses it: a click on
// its menu's title, then one on its item. A modal window the command opens
// runs its loop before this returns.
[[nodiscard]] testing::AssertionResult ChooseFromMenu(QMenuBar& bar, QAction& command);

// The desktop clipboard holding `text`, as the program copies it: once the X
// server names the program as the clipboard's owner and the program reads
// the text back, so a paste that follows is served. The caller asserts it.
[[nodiscard]] testing::AssertionResult PutOnClipboard(const QString& text);

// ---- Grids ---------------------------------------------------------------------------

// A cell's rectangle in the view's viewport; the cell is scrolled into view.
QRect CellRect(GridView& view, int row, int column);
[[nodiscard]] testing::AssertionResult ClickCell(GridView& view, int row, int column);
// A click on the list arrow at the right end of a list cell.
[[nodiscard]] testing::AssertionResult ClickListArrow(GridView& view, int row, int column);
// The current cell set by a click, then the list opened by `how`.
enum class ListOpening { ArrowClick, F4, AltDown, F2 };
const char* ListOpeningName(ListOpening how);
[[nodiscard]] testing::AssertionResult OpenListBy(GridView& view, int row, int column, ListOpening how);
// The open list's combo box once its pop-up is shown; nullptr when the list
// did not open and stay open (the box belongs to the view: hold it through a
// QPointer across waits and keys).
QComboBox* WaitForOpenList(GridView& view);
// Chooses the entry `text` of the open list by a click on it, or by the
// arrow keys and Enter; a failure saying why when the list closed or the
// entry could not be reached.
enum class ListChoosing { Mouse, Keys };
const char* ListChoosingName(ListChoosing how);
[[nodiscard]] testing::AssertionResult ChooseFromOpenList(GridView& view, const QString& text, ListChoosing how);

// ---- Screenshots ---------------------------------------------------------------------

// <build>/display-screenshots/<name>; the folder is made on first use.
QString ScreenshotPath(const QString& name);
// The widget as it paints itself (QWidget::grab).
QString SaveWidgetShot(QWidget& widget, const QString& name);
// What the X server shows over the window's frame, pop-ups included.
QString SaveScreenShot(QWidget& window, const QString& name);

// Copies tests/data/app/<fixture> into `folder` and opens the copy through
// File, Open; a failure when the window's title does not name it then.
[[nodiscard]] testing::AssertionResult OpenFixtureThroughFileMenu(frmVarnel& window, ScriptedFileDialogs& dialogs,
                                                                 const std::filesystem::path& folder,
                                                                 const std::string& fixture);

// ---- The assembled main window -------------------------------------------------------

// The program's main window built as the program builds it (its hooks
// installed, the graph state and the report assembly), with recording
// message boxes, scripted file dialogs and, on request, scripted modal
// windows (Modals()). Open() copies a fixture of tests/data/app into a
// temporary folder and opens it through File, Open.
class DisplayMainWindow : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens tests/data/app/<fixture> (copied) and activates the window; the
  // caller asserts the result.
  [[nodiscard]] testing::AssertionResult Open(const std::string& fixture = "CoastalShipPropulsion.mvvl");
  // Dialogs from now on are shown without exec() and handed to the actions
  // queued here.
  ScriptedModalRunner& Modals();

  IModeWindow& Resistance() { return window->ModeResistance(); }
  IModeWindow& Propulsion() { return window->ModePropulsion(); }
  // A grid view of a mode window by its name ("dtbParams", "dtbEntryTable",
  // ...); nullptr, with a failure naming it, when the window has none.
  GridView* ModeGrid(IModeWindow& mode, const char* name);
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  GridQtServices grids;  // as the program installs them: text measure, metrics
  TempDir dir;
  ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  AssembledMainWindow window;

 private:
  std::unique_ptr<ScriptedModalRunner> modals_;
};

// The grid view of a mode window by its object name; nullptr, with a failure
// naming the grid, when there is none: the caller asserts it.
GridView* FindModeGrid(IModeWindow& mode, const char* name);

// An editable table of the mode windows: its window (a View command), its
// entry kind (an Edit command; none for the parameter table) and its grid.
struct ModeWindowTable {
  const char* name;
  QAction* mode;
  QAction* kind;
  const char* grid;
};

// Every editable table of both mode windows.
std::vector<ModeWindowTable> EditableModeWindowTables(frmVarnel& window);

// Shows `table` through its commands and gives its grid view; nullptr, with
// a failure naming it, when there is none: the caller asserts it.
GridView* ShowModeWindowTable(frmVarnel& window, const ModeWindowTable& table);

// The grid view of a dialog by its object name, else its first grid view.
GridView* DialogGrid(QDialog& dialog, const char* name = nullptr);

}  // namespace varnel::test
