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

  // ---- What a mode window's results pane does to the main window ----
  // (empty defaults: a main window without these commands ignores them)
  // The "SaveGraph" button with the graph's Save As menu item, and the
  // custom graph options button.
  virtual void SetSaveGraphEnabled(bool /*enabled*/) {}
  virtual void SetCustomGraphOptionsButtonEnabled() {}
  // The "SaveReport" button with the report's Save As menu item.
  virtual void SetSaveReportEnabled(bool /*enabled*/) {}
  // The colour a graph fades in from (picTransitionColor).
  virtual void SetTransitionColor(uint32_t /*colorRef*/) {}
  // The graph menu's icon and the "GraphType" button for graph kind 0
  // (Single) or 1 (Multiple).
  virtual void ShowGraphKind(int32_t /*kind*/) {}
  // The graph and task pop-up menus at a screen position in pixels.
  virtual void ShowGraphPopupMenu(int32_t /*x*/, int32_t /*y*/) {}
  virtual void ShowTaskListPopupMenu(int32_t /*x*/, int32_t /*y*/) {}
  // The single-graph command of the graph menu.
  virtual void ShowSingleGraph() {}
  // The entry tables' dispatcher both mode windows share (nullptr: none;
  // a window then keeps its own).
  virtual EntryTableDispatcher* EntryDispatcher() { return nullptr; }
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
