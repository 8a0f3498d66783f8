// The pop-up preset list of the tables' cell buttons: a small modal window
// that opens at the mouse pointer with one row per preset, and returns the
// value of the row chosen with OK, or "" when the user cancels.
//
// The window's logic lives here (PopupListWindow); the program shows it
// through a presenter (the Qt window of platform/qt), tests through one of
// their own, so nothing here waits for a user.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/modMVDataTable.h"

namespace varnel {

struct PopupListItem {
  std::string Value;  // returned when the entry is chosen, as the caller formatted it
  std::string Label;  // the description shown beside it
};

// Where the pointer is and the part of the screen a window may use, in pixels.
struct PopupScreen {
  int32_t cursorX = 0;
  int32_t cursorY = 0;
  int32_t workLeft = 0;
  int32_t workTop = 0;
  int32_t workWidth = 1920;
  int32_t workHeight = 1080;
};

// The pop-up list window without its widgets: the list table, the button
// strip, its place on the screen and the close timer.
class PopupListWindow final : private DataGridEvents {
 public:
  // Design sizes, twips.
  static constexpr int32_t kListMargin = 60;
  static constexpr int32_t kListWidth = 3285;
  static constexpr int32_t kShadowHeight = 75;
  static constexpr int32_t kStripHeight = 375;
  static constexpr int32_t kPadBottomHeight = 45;
  static constexpr int32_t kFrameAllowance = 210;
  static constexpr int32_t kCloseDelayMilliseconds = 50;

  PopupListWindow();
  ~PopupListWindow() override;
  PopupListWindow(const PopupListWindow&) = delete;
  PopupListWindow& operator=(const PopupListWindow&) = delete;

  DataGrid dtbList;
  StatusBarStrip stbPopupList;  // "Spacer1", "OK", "Spacer2", "Cancel"

  // The window's load step: the interface font on the strip, the list and
  // every cell the list has.
  void Load(const DataTableTheme& theme);
  // One row per item (column 0 the value, column 1 the label), the list's
  // height to its rows and the window's size to the list.
  void Fill(const std::vector<PopupListItem>& items, const DataTableTheme& theme);
  // Top-left corner at the pointer, moved back onto the work area where the
  // window would reach past it.
  void PlaceAtPointer(const PopupScreen& screen);

  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  // A click on panel `number` (1 to 4) of the button strip: OK keeps the
  // value of the current row and starts the close timer, Cancel only starts it.
  void PanelClick(int32_t number);
  bool CloseTimerRunning() const { return closeTimerRunning_; }
  // Called whenever a click starts (or starts again) the close timer; the
  // window that shows the list runs the timer.
  void SetCloseTimerStarted(std::function<void()> started) { closeTimerStarted_ = std::move(started); }
  // The close timer went off: the window unloads (once).
  void CloseTimerFired();
  // The window was closed in any other way.
  void Unload();
  bool Unloaded() const { return unloaded_; }

 private:
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void StartCloseTimer();

  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t width_ = kListWidth + kFrameAllowance;
  int32_t height_ = 0;
  bool closeTimerRunning_ = false;
  bool unloaded_ = false;
  std::function<void()> closeTimerStarted_;
};

// Shows a pop-up list window modally and returns when it has been unloaded.
class IPopupListPresenter {
 public:
  virtual ~IPopupListPresenter() = default;
  virtual PopupScreen Screen() = 0;
  virtual void ShowModal(PopupListWindow& window) = 0;
};

// Installs the presenter (not owned). Without one the list is not shown and
// ShowPopupList answers as if the user had cancelled.
void SetPopupListPresenter(IPopupListPresenter* presenter);

// Shows the list and returns the chosen entry's Value, or "" when cancelled.
std::string ShowPopupList(const std::vector<PopupListItem>& items,
                          const DataTableTheme& theme = CurrentDataTableTheme());

// The result of the last pop-up, kept until the next one starts.
const std::string& PopupListValue();

}  // namespace varnel
