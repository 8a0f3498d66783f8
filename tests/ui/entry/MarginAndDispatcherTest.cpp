// The margin table and what the dispatcher does around every entry module.
#include <gtest/gtest.h>

#include <functional>

#include "EntryFixture.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVControlsStatusBar.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataMargin.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::TypeInto;

// Plays the user in the pop-up list: chooses a row and OK, or cancels.
class PlayedPopup final : public IPopupListPresenter {
 public:
  explicit PlayedPopup(int32_t row) : row_(row) {
    SetPopupListPresenter(this);
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
  }
  ~PlayedPopup() override {
    SetPopupListPresenter(nullptr);
    SetPanelPause(nullptr);
  }
  PopupScreen Screen() override { return {}; }
  void ShowModal(PopupListWindow& window) override {
    if (row_ >= 0) {
      window.dtbList.CurCell().LetRow(row_);
      window.PanelClick(2);  // OK
    } else {
      window.PanelClick(4);  // Cancel
    }
    if (window.CloseTimerRunning()) window.CloseTimerFired();
  }

 private:
  int32_t row_;
};

class EntryDispatchTest : public ::testing::Test {
 protected:
  EntryFixture f;
  ConditionEntryTable condition{f.dispatcher};
  MarginEntryTable margin{f.dispatcher};
  clsMVResistance& resistance() { return *f.objects().resistance; }

  void SetUp() override {
    f.dispatcher.SetEntryModule(kEntryCondition, &condition);
    f.dispatcher.SetEntryModule(kEntryMargin, &margin);
  }
};

TEST_F(EntryDispatchTest, MarginTableFillsPresetsAndEdits) {
  f.dispatcher.FillDataEntryTables(f.table, kEntryMargin);
  EXPECT_EQ(f.table.RowCount(), 3);
  EXPECT_EQ(f.shell.caption, "Edit: Margin");
  EXPECT_EQ(f.table.Cell(1, 0).Text(), "  Design margin:");
  EXPECT_EQ(f.table.Cell(1, 1).Text(), "0");
  EXPECT_EQ(f.table.Cell(1, 2).Text(), "%");
  EXPECT_EQ(f.table.Cell(2, 1).Text(), "Hull drag only");
  ExpectLockFollowsColours(f.table);

  SetNeedCalculate(f.life, f.shell, false, false);
  {
    PlayedPopup cancel(-1);
    f.table.CurCell().LetRow(1);
    f.table.UserClickCellButton();
  }
  EXPECT_DOUBLE_EQ(resistance().MarginDragPercentage(), 0);
  EXPECT_TRUE(f.life.NeedCalcResistance());  // a cancelled list still marks resistance stale
  EXPECT_FALSE(f.life.NeedCalcPropulsion());
  {
    PlayedPopup contract(1);
    f.table.UserClickCellButton();
  }
  EXPECT_DOUBLE_EQ(resistance().MarginDragPercentage(), 6);
  EXPECT_EQ(f.table.Cell(1, 1).Text(), "6");

  TypeInto(f.table, 1, "5.5");
  EXPECT_DOUBLE_EQ(resistance().MarginDragPercentage(), 5.5);
  EXPECT_GE(f.shell.paramsRefills, 2);
  margin.RefreshMarginTableRows(f.table);
  EXPECT_EQ(f.table.Cell(1, 1).Text(), "5.5");

  f.table.CurCell().LetRow(2);
  f.table.UserSelectListItem(1);
  EXPECT_EQ(resistance().MarginDragBasis(), 1);
  int16_t key = 'a';
  f.dispatcher.ProcessEntryTableKeyPress(f.table, key);
  EXPECT_EQ(key, 0);
}

TEST_F(EntryDispatchTest, KindSwitchAndRefill) {
  f.dispatcher.FillDataEntryTables(f.table, kEntryMargin);
  EXPECT_EQ(f.shell.pressed, std::vector<int32_t>{kEntryMargin});
  f.dispatcher.FillDataEntryTables(f.table, kEntryMargin);  // same kind: no toolbar press
  EXPECT_EQ(f.shell.pressed.size(), 1u);
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  // No heading picture of the margin table survives off the condition headings.
  for (int32_t r = 0; r < f.table.RowCount(); ++r) {
    const bool heading = r == 0 || r == 3 || r == 11 || r == 15 || r == 26;
    EXPECT_EQ(f.table.Cell(r, 1).Picture() != kNoPicture, heading) << r;
  }
  f.dispatcher.FillDataEntryTables(f.table, kEntryPropulsor);  // no module: one row
  EXPECT_EQ(f.table.RowCount(), 1);
  EXPECT_EQ(f.table.HelpContextID(), 1157);
}

// Both mode windows' tables share one dispatcher. When the kind changes in
// one, the other still shows the old kind's rows: an edit there must not
// reach the new kind's member of the same row number (condition row 16 is
// the first speed, propulsor row 16 the gear efficiency). The table is
// brought to the current kind instead and nothing is stored.
TEST_F(EntryDispatchTest, AnEditReachesOnlyTheKindItsTableShows) {
  PropulsorEntryTable propulsor{f.dispatcher};
  f.dispatcher.SetEntryModule(kEntryPropulsor, &propulsor);
  DataGrid other{"dtbEntryTable", 0, 3};
  EntryTableEvents otherEvents{f.dispatcher};
  other.AddEvents(&otherEvents);
  f.dispatcher.FillDataEntryTables(other, kEntryCondition);
  other.CurCell().LetRow(ConditionEntryTable::kRowFirstSpeed);
  other.CurCell().LetColumn(1);
  f.dispatcher.FillDataEntryTables(f.table, kEntryPropulsor);
  ASSERT_GT(f.table.RowCount(), PropulsorEntryTable::kRowGearEfficiency);
  const double gear = f.objects().propulsion->GearEfficiency();
  const auto speeds = [&] {
    std::vector<double> all;
    for (int16_t i = 0; i < f.objects().speedPerformance->count(); ++i)
      all.push_back(f.objects().speedPerformance->Speed(i));
    return all;
  };
  const std::vector<double> speedsBefore = speeds();
  SetNeedCalculate(f.life, f.shell, false, false);
  EXPECT_EQ(f.dispatcher.KindShownIn(other), kEntryCondition);

  // The first speed's cell was current before the kind changed; "11" typed there.
  other.CurCell().BeginEdit();
  other.CurCell().LetEditValue("11");
  other.CurCell().EndEdit();
  EXPECT_EQ(f.objects().propulsion->GearEfficiency(), gear);
  EXPECT_EQ(speeds(), speedsBefore);
  EXPECT_FALSE(f.life.NeedCalcPropulsion());
  EXPECT_FALSE(f.life.NeedCalcResistance());
  // The stale table now shows the current kind, so an edit is stored where its row says.
  EXPECT_EQ(f.dispatcher.KindShownIn(other), kEntryPropulsor);
  EXPECT_EQ(other.RowCount(), f.table.RowCount());
  for (int32_t r = 0; r < other.RowCount(); ++r) EXPECT_EQ(other.Cell(r, 0).Text(), f.table.Cell(r, 0).Text()) << r;
  other.Cell(PropulsorEntryTable::kRowGearEfficiency, 1).LetLocked(false);  // a new project's propulsor locks it
  TypeInto(other, PropulsorEntryTable::kRowGearEfficiency, "0.95");
  EXPECT_DOUBLE_EQ(f.objects().propulsion->GearEfficiency(), 0.95);

  // Moving into a stale table, or a key typed on it, brings it to the current kind first.
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  int16_t key = '5';
  f.dispatcher.ProcessEntryTableKeyPress(other, key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(f.dispatcher.KindShownIn(other), kEntryCondition);
  f.dispatcher.FillDataEntryTables(f.table, kEntryPropulsor);
  other.CurCell().LetRow(ConditionEntryTable::kRowLengthWL);
  EXPECT_EQ(f.dispatcher.KindShownIn(other), kEntryPropulsor);
  EXPECT_EQ(other.RowCount(), f.table.RowCount());
  other.RemoveEvents(&otherEvents);
}

TEST_F(EntryDispatchTest, OnlyEditsListsAndButtonsMarkStale) {
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  SetNeedCalculate(f.life, f.shell, false, false);
  f.dispatcher.ProcessEntryTableCellChange(f.table, 7, 1);
  EXPECT_FALSE(f.life.NeedCalcResistance());
  f.dispatcher.ProcessEntryTableCellButton(f.table, 7, 1);  // the condition table has no button
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST_F(EntryDispatchTest, LoneSeparatorIsRefused) {
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  f.objects().hull->LetLengthWL(50);
  TypeInto(f.table, 7, ".");
  EXPECT_DOUBLE_EQ(f.objects().hull->LengthWL(), 50);
  ASSERT_EQ(f.services.messages.warnings.size(), 1u);
  EXPECT_NE(f.services.messages.warnings[0].message.find("is not a number as it stands"), std::string::npos);
}

TEST_F(EntryDispatchTest, ToolTipOnlyOverIdAndDescription) {
  f.objects().project->LetProjectID("Hull 512");
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  const auto centre = [&](int32_t row, int32_t column) {
    const auto rect = f.table.CellRect(row, column);
    return std::pair<float, float>(static_cast<float>(rect->left + rect->width / 2),
                                   static_cast<float>(rect->top + rect->height / 2));
  };
  auto [x, y] = centre(1, 1);
  f.table.UserMouseMove(0, 0, x, y);
  EXPECT_EQ(f.table.ToolTipText(), "Hull 512");
  std::tie(x, y) = centre(1, 0);
  f.table.UserMouseMove(0, 0, x, y);
  EXPECT_EQ(f.table.ToolTipText(), "");
}

TEST_F(EntryDispatchTest, PasteTakesTheFirstFieldOrNothing) {
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  struct Case {
    int32_t row;
    const char* clipboard;
    double stored;  // the waterline length after the paste
  };
  f.objects().hull->LetLengthWL(50);
  // Text that is no number, or an empty first field, pastes nothing, and
  // the message names it.
  for (const Case& c : {Case{7, "12.5\t3\r\n4", 12.5}, Case{7, "\r\n99", 12.5}, Case{7, "", 12.5},
                        Case{7, "abc", 12.5}, Case{4, "7", 12.5}}) {
    SetClipboardText(c.clipboard);
    f.table.CurCell().LetRow(c.row);
    f.table.CurCell().LetColumn(1);
    f.table.UserPaste();
    EXPECT_DOUBLE_EQ(f.objects().hull->LengthWL(), c.stored) << c.clipboard;
    EXPECT_EQ(ClipboardText(), c.clipboard);
  }
  ASSERT_EQ(f.services.messages.warnings.size(), 2u);
  EXPECT_EQ(f.services.messages.warnings[0].location, "Pasted value [] is not a number.");
  EXPECT_EQ(f.services.messages.warnings[1].location, "Pasted value [abc] is not a number.");
  EXPECT_EQ(f.table.Cell(4, 1).Text(), f.objects().hull->HullHydrodynamicDataSetLabel(
                                            f.objects().hull->HullHydrodynamicDataSet()));
}

}  // namespace
}  // namespace varnel
