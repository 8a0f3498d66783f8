#include "platform/modMVControlsPopupList.h"

#include <algorithm>

#include "core/VbError.h"
#include "platform/WindowGeometry.h"

namespace varnel {

namespace {

constexpr int32_t kPanelOK = 2;
constexpr int32_t kPanelCancel = 4;

std::string gPopupListValue;
IPopupListPresenter* gPresenter = nullptr;

StatusBarPanel MakePanel(const char* key, const char* text, int32_t width) {
  StatusBarPanel panel;
  panel.Key = key;
  panel.Text = text;
  panel.Width = width;
  panel.Bevel = *text ? kBevelRaised : kBevelNone;
  return panel;
}

}  // namespace

PopupListWindow::PopupListWindow() : dtbList("dtbList", 0, 2) {
  dtbList.LetWidth(kListWidth);
  dtbList.LetHeadingsVisible(false);
  dtbList.LetVerticalScrollBar(kScrollBarsNever);
  dtbList.LetHorizontalScrollBar(kScrollBarsNever);
  // The list is only read: its cells take no typing.
  dtbList.LetNewCellsLocked(true);
  dtbList.Column(0).LetWidth(1000);
  dtbList.Column(1).LetWidth(kListWidth - 1000 - 30);
  dtbList.AddEvents(this);

  stbPopupList.Height = kStripHeight;
  stbPopupList.panels = {MakePanel("Spacer1", "", 1395), MakePanel("OK", "OK", 900),
                         MakePanel("Spacer2", "", 120), MakePanel("Cancel", "Cancel", 900)};
}

PopupListWindow::~PopupListWindow() { dtbList.RemoveEvents(this); }

void PopupListWindow::Load(const DataTableTheme& theme) {
  GridFont font;
  font.name = theme.interfaceFontName;
  font.size = theme.interfaceFontSize;
  stbPopupList.FontName = theme.interfaceFontName;
  stbPopupList.FontSize = theme.interfaceFontSize;
  dtbList.LetFont(font);
  for (int32_t r = 0; r < dtbList.RowCount(); ++r)
    for (int32_t c = 0; c < dtbList.ColumnCount(); ++c) dtbList.Cell(r, c).LetFont(font);
}

void PopupListWindow::Fill(const std::vector<PopupListItem>& items, const DataTableTheme& theme) {
  dtbList.LetGridLineColor(theme.gridGrey);
  const int32_t count = static_cast<int32_t>(items.size());
  dtbList.LetRowCount(count);
  for (int32_t i = 0; i < count; ++i) {
    dtbList.Cell(i, 0).LetText(items[static_cast<size_t>(i)].Value);
    dtbList.Cell(i, 1).LetText(items[static_cast<size_t>(i)].Label);
    dtbList.Cell(i, 1).LetBackColor(theme.tableBackColor);
  }
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  const int32_t border = PixelsToTwips(m.borderHeight, m.twipsPerPixelY);
  const int64_t listHeight = static_cast<int64_t>(dtbList.DefaultRowHeight()) * count + 2 * border;
  if (listHeight > INT32_MAX / 2) RaiseError(kErrOverflow);
  dtbList.LetHeight(static_cast<int32_t>(listHeight));
  height_ = dtbList.Height() + kShadowHeight + stbPopupList.Height + kFrameAllowance;
  width_ = dtbList.Width() + kFrameAllowance;
}

void PopupListWindow::PlaceAtPointer(const PopupScreen& screen) {
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  const auto twipsX = [&](int32_t pixels) { return PixelsToTwips(pixels, m.twipsPerPixelX); };
  const auto twipsY = [&](int32_t pixels) { return PixelsToTwips(pixels, m.twipsPerPixelY); };
  const int32_t areaLeft = twipsX(screen.workLeft);
  const int32_t areaTop = twipsY(screen.workTop);
  const int32_t areaRight = twipsX(screen.workLeft + screen.workWidth);
  const int32_t areaBottom = twipsY(screen.workTop + screen.workHeight);
  // Kept on the work area: moved back from the right and bottom edges first,
  // so that a window larger than the area shows its top-left corner.
  left_ = std::max(std::min(twipsX(screen.cursorX), areaRight - width_), areaLeft);
  top_ = std::max(std::min(twipsY(screen.cursorY), areaBottom - height_), areaTop);
}

void PopupListWindow::PanelClick(int32_t number) {
  StatusBarPanel& panel = stbPopupList.Panel(number);
  AnimateStatusBarPanelClick(panel);
  if (panel.Key == "OK") {
    // An empty list has no row to read; the result stays empty.
    if (dtbList.RowCount() > 0) gPopupListValue = dtbList.Cell(dtbList.CurCell().Row(), 0).Text();
    StartCloseTimer();
  } else if (panel.Key == "Cancel") {
    StartCloseTimer();
  }
}

void PopupListWindow::StartCloseTimer() {
  if (unloaded_) return;
  closeTimerRunning_ = true;
  if (closeTimerStarted_) closeTimerStarted_();
}

void PopupListWindow::CloseTimerFired() {
  if (!closeTimerRunning_ || unloaded_) return;
  closeTimerRunning_ = false;
  Unload();
}

void PopupListWindow::Unload() {
  closeTimerRunning_ = false;
  unloaded_ = true;
}

void PopupListWindow::KeyPress(DataGrid&, int16_t& key) {
  // The key itself goes on to the grid.
  if (key == kAsciiEnter)
    PanelClick(kPanelOK);
  else if (key == kAsciiEscape)
    PanelClick(kPanelCancel);
}

void SetPopupListPresenter(IPopupListPresenter* presenter) { gPresenter = presenter; }

const std::string& PopupListValue() { return gPopupListValue; }

std::string ShowPopupList(const std::vector<PopupListItem>& items, const DataTableTheme& theme) {
  PopupListWindow window;
  window.Load(theme);
  window.Fill(items, theme);
  gPopupListValue.clear();
  if (gPresenter == nullptr) return gPopupListValue;
  window.PlaceAtPointer(gPresenter->Screen());
  gPresenter->ShowModal(window);
  return gPopupListValue;
}

}  // namespace varnel
