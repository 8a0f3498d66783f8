#include <gtest/gtest.h>

#include <functional>

#include "platform/modMVControlsPopupList.h"

namespace varnel {
namespace {

const std::vector<PopupListItem> kMarginPresets = {
    {"3.00", "Final"}, {"5.00", "Contract"}, {"8.00", "Preliminary"}, {"10.00", "Feasibility"}};

// Shows the window by running what the user does on it; the close timer
// goes off when the script is done, as it would 50 ms later.
class ScriptedPresenter final : public IPopupListPresenter {
 public:
  explicit ScriptedPresenter(std::function<void(PopupListWindow&)> script) : script_(std::move(script)) {
    SetPopupListPresenter(this);
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
  }
  ~ScriptedPresenter() override {
    SetPopupListPresenter(nullptr);
    SetPanelPause(nullptr);
  }
  PopupScreen Screen() override { return screen; }
  void ShowModal(PopupListWindow& window) override {
    shownRows = window.dtbList.RowCount();
    script_(window);
    if (window.CloseTimerRunning()) window.CloseTimerFired();
    unloadedAtReturn = window.Unloaded();
    left = window.Left();
    top = window.Top();
    width = window.Width();
    height = window.Height();
    listHeight = window.dtbList.Height();
  }

  PopupScreen screen;
  int32_t shownRows = -1;
  bool unloadedAtReturn = false;
  int32_t left = 0, top = 0, width = 0, height = 0, listHeight = 0;

 private:
  std::function<void(PopupListWindow&)> script_;
};

TEST(PopupList, ReturnsTheValueOfTheRowCurrentAtOK) {
  struct Case {
    const char* name;
    std::function<void(PopupListWindow&)> script;
    const char* result;
  };
  const Case cases[] = {
      {"OK on row 2, label column", [](PopupListWindow& w) {
         w.dtbList.CurCell().LetRow(2);
         w.dtbList.CurCell().LetColumn(1);
         w.PanelClick(2);
       }, "8.00"},
      {"Enter on row 1", [](PopupListWindow& w) {
         w.dtbList.UserKeyDown(kVkDown);
         w.dtbList.UserKeyPress(13);
       }, "5.00"},
      {"OK twice reads the row again", [](PopupListWindow& w) {
         w.PanelClick(2);
         w.dtbList.CurCell().LetRow(3);
         w.PanelClick(2);
       }, "10.00"},
      {"OK then Cancel", [](PopupListWindow& w) {
         w.PanelClick(2);
         w.PanelClick(4);
       }, "3.00"},
      {"Cancel", [](PopupListWindow& w) { w.PanelClick(4); }, ""},
      {"Escape", [](PopupListWindow& w) { w.dtbList.UserKeyPress(27); }, ""},
      {"closed by the system", [](PopupListWindow& w) {
         w.dtbList.CurCell().LetRow(1);
         w.Unload();
       }, ""},
      {"a spacer does nothing", [](PopupListWindow& w) {
         w.PanelClick(1);
         w.PanelClick(3);
         w.Unload();
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPresenter presenter(c.script);
    EXPECT_EQ(ShowPopupList(kMarginPresets), c.result);
    EXPECT_EQ(PopupListValue(), c.result);
    EXPECT_EQ(presenter.shownRows, 4);
    EXPECT_TRUE(presenter.unloadedAtReturn);
  }
}

TEST(PopupList, TheWindowClosesOnceAndItsCellsTakeNoTyping) {
  PopupListWindow window;
  window.Fill(kMarginPresets, DataTableTheme{});
  SetPanelPause([](const StatusBarPanel&, int32_t) {});
  window.PanelClick(2);
  window.PanelClick(4);
  EXPECT_TRUE(window.CloseTimerRunning());
  window.CloseTimerFired();
  window.CloseTimerFired();
  EXPECT_TRUE(window.Unloaded());
  EXPECT_FALSE(window.CloseTimerRunning());
  SetPanelPause(nullptr);

  window.dtbList.UserKeyPress('7');
  EXPECT_FALSE(window.dtbList.CurCell().Editing());
  EXPECT_EQ(window.dtbList.Cell(0, 1).Text(), "Final");
  EXPECT_EQ(window.dtbList.Cell(0, 1).BackColor(), DataTableTheme{}.tableBackColor);
}

TEST(PopupList, SizesFollowTheRowsAndTheWindowStaysOnTheScreen) {
  struct Case {
    const char* name;
    size_t items;
    int32_t cursorX, cursorY;
    int32_t left, top;
  };
  // One row: list 255 + 2 x 15, window 285 + 75 + 375 + 210 = 945 high and
  // 3285 + 210 = 3495 wide; the screen is 1920 x 1080 pixels of 15 twips.
  const Case cases[] = {
      {"at the pointer", 1, 100, 200, 1500, 3000},
      {"near the right edge", 1, 1900, 200, 28800 - 3495, 3000},
      {"near the bottom edge", 1, 100, 1075, 1500, 16200 - 945},
      {"four rows near the bottom", 4, 100, 1075, 1500, 16200 - 945 - 3 * 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPresenter presenter([](PopupListWindow& w) { w.PanelClick(4); });
    presenter.screen.cursorX = c.cursorX;
    presenter.screen.cursorY = c.cursorY;
    ShowPopupList(std::vector<PopupListItem>(kMarginPresets.begin(), kMarginPresets.begin() + c.items));
    EXPECT_EQ(presenter.listHeight, 255 * static_cast<int32_t>(c.items) + 30);
    EXPECT_EQ(presenter.height, presenter.listHeight + 75 + 375 + 210);
    EXPECT_EQ(presenter.width, 3495);
    EXPECT_EQ(presenter.left, c.left);
    EXPECT_EQ(presenter.top, c.top);
  }
}

TEST(PopupList, WithoutAWindowTheAnswerIsCancel) {
  SetPopupListPresenter(nullptr);
  EXPECT_EQ(ShowPopupList(kMarginPresets), "");
  ScriptedPresenter presenter([](PopupListWindow& w) { w.PanelClick(2); });
  EXPECT_EQ(ShowPopupList({}), "");  // an empty list has no row to choose
}

}  // namespace
}  // namespace varnel
