// What the windows inside the main window (mode windows, entry tables and
// the dialogs they open) may change on it: the edit caption and pressed edit
// button, the "ShowAsCoefs" button, the Calculate image, and the states of
// the Sensitivity and EditResults commands. The main window installs itself;
// without it (tests of a single table) a recorder or nothing stands in.
#pragma once

#include <cstdint>
#include <string>

#include "ui/entry/EntryKind.h"
#include "ui/entry/modDataTableToolTips.h"

namespace varnel {

class EntryTableDispatcher;
class IModeWindow;

class IMainWindow {
 public:
  virtual ~IMainWindow() = default;

  // The entry kind shown (6 to 11) and the label and button that show it.
  virtual int32_t EntryDataType() const = 0;
  virtual void SetEntryDataType(int32_t entryKind) = 0;
  virtual void SetEditCaption(const std::string& caption) = 0;
  virtual void PressEditButton(int32_t entryKind) = 0;
  // The "ShowAsCoefs" check button of the edit toolbar.
  virtual void SetShowAsCoefsButton(bool pressed, bool enabled) = 0;
  // The Calculate button's image ("Calculate" or "NeedCalculate").
  virtual void SetCalculateImage(const std::string& imageKey) = 0;
  // The Sensitivity button and its menu item.
  virtual void SetSensitivityEnabled(bool buttonEnabled, bool menuItemEnabled) = 0;
  // The EditResults button and menu item; disabling also releases the button
  // and takes the menu item's check mark off.
  virtual void SetEditResultsEnabled(bool enabled) = 0;
  // 0 resistance, 1 propulsion.
  virtual int32_t CurrentMode() const = 0;
  // The mode window on show (nullptr before start-up has made them).
  virtual IModeWindow* ActiveModeWindow() = 0;
  // The entry tables' dispatcher both mode windows share (nullptr: none;
  // a window then keeps its own).
  virtual EntryTableDispatcher* EntryDispatcher() { return nullptr; }
  // Pops up the graph menu ("Save graph as...", "Standard graph", "Custom
  // graph...") at a point of the screen.
  virtual void PopupGraphMenu(int32_t /*screenX*/, int32_t /*screenY*/) {}
  // The tables the tool-tip routines (SetViewEditToolTip,
  // SetEntryTableToolTip) name by index: both mode windows' parameter and
  // results tables and the active window's entry table.
  virtual ToolTipTables DataTableToolTips() { return {}; }
};

// The installed main window (not owned; nullptr removes it). Without one,
// MainWindowInterface() answers with a stand-in that changes nothing.
void SetMainWindowInterface(IMainWindow* window);
IMainWindow& MainWindowInterface();

}  // namespace varnel
