// The appendage table: which rows apply by definition, counts and types,
// editing, list choices, the method check and the estimate pop-ups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EntryFixture.h"
#include "ScriptedPopup.h"
#include "core/modMVBasicDataFunctions.h"
#include "ui/entry/EntryTableRows.h"
#include "prediction/modEstimate.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/entry/modEntryDataAppendage.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::ScriptedPopup;
using testing_entry::TypeInto;
using T = AppendageEntryTable;

const std::set<int32_t> kHeadingRows{0, 3, 6, 19, 29, 40, 57, 67, 73, 76, 79};

class AppendageTableTest : public ::testing::Test {
 protected:
  EntryFixture f;
  AppendageEntryTable appendage{f.dispatcher};
  clsMVAppendage& app() { return *f.objects().appendage; }

  void SetUp() override { f.dispatcher.SetEntryModule(kEntryAppendage, &appendage); }
  void Show() { f.dispatcher.FillDataEntryTables(f.table, kEntryAppendage); }
  std::string Text(int32_t row, int32_t column = 1) { return f.table.Cell(row, column).Text(); }
  bool Open(int32_t row) { return EntryCellShowsEditable(f.table, row, 1); }
  bool Coloured(int32_t heading) { return f.table.Cell(heading, 0).Picture() != kNoPicture; }
  void Choose(int32_t row, int32_t index) {
    f.table.CurCell().LetRow(row);
    f.table.CurCell().LetColumn(1);
    f.table.UserSelectListItem(index);
  }
  void Click(ScriptedPopup& popup, int32_t row, const std::string& caption) {
    popup.Choose(caption);
    f.table.CurCell().LetRow(row);
    f.table.CurCell().LetColumn(1);
    f.table.UserClickCellButton();
  }
  void AllCounts(int16_t n) {
    app().LetPropulsorCountPerHull(n);
    app().LetStrutCount(n);
    app().LetRudderCount(n);
    app().LetSkegKeelCount(n);
    app().LetStabilizerCount(n);
    app().LetBilgeKeelCount(n);
    app().LetTunnelThrusterCount(n);
    app().LetSonarDomeCount(n);
    app().LetMiscAppendageCount(n);
  }
  void Metric() {
    f.objects().units->LetLengthIndex(1);
    f.objects().units->LetAreaIndex(1);
  }
};

// Which data rows are open, by definition and counts.
TEST_F(AppendageTableTest, RowsApplyByDefinitionAndCounts) {
  struct Case {
    int32_t definition;
    int16_t counts;
    std::set<int32_t> open;
    std::set<int32_t> colouredHeadings;
  };
  std::set<int32_t> componentSkeg;  // every data row of a Component skeg set-up
  for (int32_t r = 1; r <= T::kLastRow; ++r)
    if (!kHeadingRows.count(r) && !(r >= 48 && r <= 54)) componentSkeg.insert(r);
  componentSkeg.erase(2);
  const Case cases[] = {
      {clsMVAppendage::kPercentage, 1, {1, 2, 4, 5}, {0, 3}},
      {clsMVAppendage::kSimple, 1, {1, 4, 5, 7, 8, 9, 20}, {0, 3, 6, 19}},
      {clsMVAppendage::kSimple, 0, {1, 4, 5, 7, 8, 9, 20}, {0, 3, 6, 19}},
      {clsMVAppendage::kComponent, 0, {1, 4, 5, 7, 20, 30, 41, 58, 68, 74, 77, 80}, kHeadingRows},
      {clsMVAppendage::kComponent, 1, componentSkeg, kHeadingRows},
  };
  for (const Case& c : cases) {
    app().LetAppendageDefinition(c.definition);
    AllCounts(c.counts);
    Show();
    for (int32_t r = 1; r <= T::kLastRow; ++r) {
      if (kHeadingRows.count(r)) {
        EXPECT_EQ(Coloured(r), c.colouredHeadings.count(r) == 1) << "heading " << r << " def " << c.definition;
        continue;
      }
      EXPECT_EQ(Open(r), c.open.count(r) == 1) << "row " << r << " def " << c.definition << " n " << c.counts;
      if (!Open(r)) {
        EXPECT_EQ(Text(r), "") << r;
      }
    }
    ExpectLockFollowsColours(f.table);
  }
  // Component -> Percentage by the list: the group headings lose their colours at once.
  Choose(T::kRowDefinition, clsMVAppendage::kPercentage);
  EXPECT_EQ(app().AppendageDefinition(), clsMVAppendage::kPercentage);
  for (int32_t h : kHeadingRows) EXPECT_EQ(Coloured(h), h == 0 || h == 3) << h;
  EXPECT_EQ(f.table.Cell(T::kRowPercentage, 1).ChoiceList(), "...");
  ExpectLockFollowsColours(f.table);
}

TEST_F(AppendageTableTest, TypesCaptionsAndNotes) {
  app().LetAppendageDefinition(clsMVAppendage::kComponent);
  AllCounts(1);
  app().LetRudderType(clsMVAppendage::kBalancedPlate);
  app().LetSkegKeelType(clsMVAppendage::kKeel);
  f.objects().hull->LetHullConfigType(1);
  f.objects().hull->LetHullHydrodynamicDataSet(1);
  app().LetStrutCount(1);
  app().LetStabilizerCount(5);
  Show();
  EXPECT_EQ(Text(36, 0), "  Plate thickness:");
  EXPECT_EQ(Text(36, 2), f.objects().units->GetUnitLengthLabel());
  EXPECT_EQ(f.table.Cell(36, 1).ChoiceList(), "");
  EXPECT_EQ(Text(55, 0), "  Keel projected area:");
  EXPECT_EQ(Text(56, 0), "  Keel wetted surface:");
  EXPECT_EQ(Text(T::kRowRudderLocation, 0), "  Rudder location:");
  EXPECT_TRUE(Open(48));
  EXPECT_FALSE(Open(43));
  for (int32_t h : kHeadingRows) EXPECT_EQ(Text(h), h == 3 ? "" : "(per demi-hull)") << h;
  EXPECT_EQ(f.table.Cell(3, 0).ForeColor(), CurrentDataTableTheme().lockedTextColor);
  EXPECT_FALSE(Open(4));
  EXPECT_FALSE(Open(5));
  EXPECT_EQ(Text(T::kRowStrutCount), "1");
  EXPECT_EQ(f.table.Cell(T::kRowStrutCount, 1).ChoiceList(), "0 (None)\t1 (Single)\t2 (V)");
  EXPECT_EQ(Text(T::kRowStabilizerCount), "");
  EXPECT_EQ(f.table.Cell(T::kRowStabilizerCount, 1).ChoiceList(), "0\t1\t2\t3\t4");

  // Plate -> foil and keel -> skeg by the lists: a refresh rewrites every cell they need.
  Choose(T::kRowRudderType, clsMVAppendage::kBalancedFoil);
  EXPECT_EQ(Text(36, 0), "  T/C ratio:");
  EXPECT_EQ(Text(36, 2), "");
  EXPECT_EQ(f.table.Cell(36, 1).ChoiceList(), "...");
  Choose(T::kRowSkegKeelType, clsMVAppendage::kSkeg);
  EXPECT_EQ(Text(55, 0), "  Skeg projected area:");
  EXPECT_TRUE(Open(43));
  EXPECT_FALSE(Open(51));
  Choose(T::kRowRudderCount, 0);
  EXPECT_FALSE(Open(36));
  EXPECT_EQ(Text(36), "");
  ExpectLockFollowsColours(f.table);

  f.objects().hull->LetHullConfigType(0);
  f.objects().hull->LetHullHydrodynamicDataSet(2);
  appendage.RefreshAppendageTableRows(f.table);
  EXPECT_EQ(Text(6), "");
  EXPECT_EQ(f.table.Cell(3, 0).ForeColor(), CurrentDataTableTheme().editableTextColor);
}

TEST_F(AppendageTableTest, EditsAndListChoices) {
  app().LetAppendageDefinition(clsMVAppendage::kComponent);
  AllCounts(1);
  f.objects().propulsion->LetPropulsorCountPerHull(1);
  Show();
  TypeInto(f.table, 36, "0.15");
  EXPECT_DOUBLE_EQ(app().RudderTCRatio(), 0.15);
  Choose(T::kRowRudderType, clsMVAppendage::kBalancedPlate);
  TypeInto(f.table, 36, "0.2");
  EXPECT_DOUBLE_EQ(app().RudderPlateThickness(), 0.2);
  EXPECT_DOUBLE_EQ(app().RudderTCRatio(), 0.15);
  TypeInto(f.table, 10, "12");
  EXPECT_DOUBLE_EQ(app().ShaftLength(), 12);
  // A text that is no number as it stands is refused: the stored value stays.
  TypeInto(f.table, 10, "7abc");
  EXPECT_DOUBLE_EQ(app().ShaftLength(), 12);
  TypeInto(f.table, 10, "abc");
  EXPECT_DOUBLE_EQ(app().ShaftLength(), 12);

  // One propulsor per hull: four rudder types, "Aft of skeg" stores 2.
  EXPECT_EQ(f.table.Cell(32, 1).ChoiceList(), "Balanced foil\tBalanced plate\tAft of skeg\tAft of stern");
  Choose(T::kRowRudderType, 2);
  EXPECT_EQ(app().RudderType(), clsMVAppendage::kAftOfSkeg);
  // Two: three entries, the third stores 3, and a stored 2 still shows its label.
  f.objects().propulsion->LetPropulsorCountPerHull(2);
  appendage.RefreshAppendageTableRows(f.table);
  EXPECT_EQ(f.table.Cell(32, 1).ChoiceList(), "Balanced foil\tBalanced plate\tAft of stern");
  EXPECT_EQ(Text(32), "Aft of skeg");
  Choose(T::kRowRudderType, 2);
  EXPECT_EQ(app().RudderType(), clsMVAppendage::kAftOfStern);
  EXPECT_EQ(Text(32), "Aft of stern");

  Choose(T::kRowStrutCount, 2);
  EXPECT_EQ(app().StrutCount(), 2);
  TypeInto(f.table, 33, "7");
  Choose(T::kRowRudderLocation, 1);  // "Free stream": stored, nothing rewritten
  EXPECT_EQ(app().RudderLocation(), 1);
  EXPECT_EQ(Text(33), "7");

  struct KeyCase { int32_t row; int16_t key; int16_t expected; };
  for (const KeyCase& c : {KeyCase{T::kRowRudderType, '1', 0}, {T::kRowStrutCount, 'a', 0},
                           {10, 'a', 0}, {10, '5', '5'}, {36, '5', '5'}}) {
    f.table.CurCell().LetRow(c.row);
    int16_t key = c.key;
    appendage.ProcessAppendageTableKeyPress(f.table, key);
    EXPECT_EQ(key, c.expected) << c.row;
  }
}

TEST_F(AppendageTableTest, DefinitionWarnsOnlyWhenDragIsCalculated) {
  clsMVResistance& resistance = *f.objects().resistance;
  resistance.LetAppendageDragMethod(1);  // "Radojcic (Simple Planing)"
  Show();
  for (int32_t enabled : {0, 2, 3}) {
    resistance.LetAppendageDragEnabled(enabled);
    Choose(T::kRowDefinition, clsMVAppendage::kComponent);
    Choose(T::kRowDefinition, clsMVAppendage::kPercentage);
  }
  EXPECT_TRUE(f.services.messages.messages.empty());
  resistance.LetAppendageDragEnabled(1);
  Choose(T::kRowDefinition, clsMVAppendage::kComponent);
  ASSERT_EQ(f.services.messages.messages.size(), 1u);
  const auto& box = f.services.messages.messages[0];
  EXPECT_EQ(box.title, "Warning!");
  EXPECT_EQ(box.icon, MessageIcon::Information);
  EXPECT_EQ(box.text, "Warning! Appendage definition [Component] is incompatible with prediction method [" +
                          resistance.AppendageDragMethodLabel(1) + "].");
  Choose(T::kRowDefinition, clsMVAppendage::kSimple);  // suits the method
  EXPECT_EQ(f.services.messages.messages.size(), 1u);
}

TEST_F(AppendageTableTest, PopupsOfferEstimatesInProjectUnits) {
  Metric();
  app().LetAppendageDefinition(clsMVAppendage::kComponent);
  AllCounts(1);
  app().LetRudderType(clsMVAppendage::kBalancedPlate);
  app().LetRudderRootChord(1);
  app().LetRudderTipChord(0.5);
  app().LetRudderSpan(2);
  app().LetShaftLength(10);
  app().LetShaftDiameter(0.2);
  app().LetSkegHeightFwd(1);
  app().LetSkegHeightMid(2);
  app().LetSkegHeightAft(1);
  app().LetSkegMeanLength(6);
  app().LetKeelRootChord(2);
  app().LetKeelTipChord(1);
  app().LetKeelSpan(3);
  app().LetBilgeKeelMeanLength(10);
  app().LetBilgeKeelMeanBaseWidth(0.6);
  app().LetBilgeKeelMeanProjection(0.4);
  Show();
  ScriptedPopup popup;
  const auto offered = [&](int32_t row, const std::string& caption) {
    Click(popup, row, "");
    return GetDoubleFromString(popup.ValueOf(caption));
  };
  EXPECT_NEAR(offered(39, "Double profile area"), 3.0, 1e-9);
  Click(popup, 36, "Typical rudder");  // a plate rudder: no pop-up
  EXPECT_EQ(popup.shown, 1);
  app().LetRudderType(clsMVAppendage::kBalancedFoil);
  app().LetRudderTCRatio(0.1);
  EXPECT_NEAR(offered(39, "Chord-Span-Thick calc"), 3.02, 0.006);
  Click(popup, 12, "Cylinder calc");
  EXPECT_NEAR(app().ShaftWettedSurface(), 6.28, 0.006);
  EXPECT_EQ(app().ShaftWettedSurface(), GetDoubleFromString(Text(12)));  // stored as formatted
  EXPECT_NEAR(offered(55, "Chord-Span calc"), 10, 1e-9);
  Choose(T::kRowSkegKeelType, clsMVAppendage::kKeel);
  EXPECT_NEAR(offered(55, "Chord-Span calc"), 4.5, 1e-9);
  EXPECT_NEAR(offered(72, "Typical wedge surface"), 10, 1e-9);

  Click(popup, 66, "");
  EXPECT_EQ(popup.ValueOf("Typical multiplier"), "2.00");
  Click(popup, 24, "");
  EXPECT_EQ(popup.ValueOf("Typical strut"), "0.10");
  Click(popup, 52, "");
  EXPECT_EQ(popup.ValueOf("Typical keel"), "95");
  Click(popup, 63, "");
  EXPECT_EQ(popup.ValueOf("Typical stabilizer"), "20");
  // A cancel stores nothing; a choice stores and shows the value.
  const double before = app().StabilizerDynamicMultiplier();
  Click(popup, 66, "");
  EXPECT_EQ(app().StabilizerDynamicMultiplier(), before);
  Click(popup, 66, "Typical multiplier");
  EXPECT_DOUBLE_EQ(app().StabilizerDynamicMultiplier(), 2);
  EXPECT_EQ(Text(66), "2.00");

  Choose(T::kRowDefinition, clsMVAppendage::kPercentage);
  Click(popup, 2, "");
  EXPECT_EQ(popup.offered.size(), 3u);
  f.objects().hull->LetHullHydrodynamicDataSet(2);
  Click(popup, 2, "");
  ASSERT_EQ(popup.offered.size(), 2u);
  EXPECT_EQ(popup.offered[0].Value, "15");
  EXPECT_EQ(popup.offered[1].Value, "15");

}

TEST_F(AppendageTableTest, PresetsRoundTripUnderDecimalComma) {
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  app().LetAppendageDefinition(clsMVAppendage::kComponent);
  AllCounts(1);
  Show();
  ScriptedPopup popup;
  Click(popup, 36, "Typical rudder");
  EXPECT_EQ(Text(36), "0,15");
  EXPECT_DOUBLE_EQ(app().RudderTCRatio(), 0.15);
  Click(popup, 66, "Typical multiplier");
  EXPECT_EQ(Text(66), "2,00");
  EXPECT_DOUBLE_EQ(app().StabilizerDynamicMultiplier(), 2);
  SetCurrentLocale(NumberLocale::Invariant());
}

// Plays the user in the vertical reference window: a new waterline
// reference height typed, then OK, or Cancel.
class PlayedReference final : public IEntryWindowPresenter {
 public:
  explicit PlayedReference(bool ok) : ok_(ok) { SetEntryWindowPresenter(this); }
  ~PlayedReference() override { SetEntryWindowPresenter(nullptr); }
  void ShowEstimate(EstimateWindow&) override {}
  void ShowAngleReference(AngleReferenceWindow&) override {}
  void ShowVerticalReference(VerticalReferenceWindow& w) override {
    w.Activate();
    caption = w.Caption();
    TypeInto(w.dtbEntryTable, ReferenceWindowBase::kRowRefHeight, "2.5");
    w.PanelClick(ok_ ? ReferenceWindowBase::kPanelOK : ReferenceWindowBase::kPanelCancel);
  }
  std::string caption;

 private:
  bool ok_;
};

TEST_F(AppendageTableTest, VerticalCentreThroughTheReferenceWindow) {
  clsMVHull& hull = *f.objects().hull;
  const clsMVHull* projectHull = &hull;
  app().LetZAppendageBelowWL(0.7);
  app().LetXAppendageFwdTr(3);
  Show();
  {
    PlayedReference cancel(false);
    f.dispatcher.ProcessEntryTableCellButton(f.table, T::kRowVCE, 1);
    EXPECT_NE(cancel.caption.find("VCE below WL"), std::string::npos) << cancel.caption;
  }
  EXPECT_DOUBLE_EQ(app().ZAppendageBelowWL(), 0.7);
  EXPECT_NE(hull.WLReferenceZHeightAboveBL(), 2.5);
  {
    PlayedReference ok(true);
    f.dispatcher.ProcessEntryTableCellButton(f.table, T::kRowVCE, 1);
  }
  EXPECT_EQ(EstimateDialogResult(), kEstimateOK);
  // The point keeps its height above the baseline; the waterline rose by 2.5.
  EXPECT_NEAR(app().ZAppendageBelowWL(), 3.2, 1e-9);
  EXPECT_EQ(f.objects().hull.get(), projectHull);  // the project's hull object stays
  EXPECT_DOUBLE_EQ(hull.WLReferenceZHeightAboveBL(), 2.5);  // and takes the window's reference
  EXPECT_EQ(Text(T::kRowVCE), app().ZAppendageBelowWLFormatted());
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST_F(AppendageTableTest, AStoredTypeOutsideItsListSkipsOnlyItsRow) {
  app().LetAppendageDefinition(clsMVAppendage::kComponent);
  AllCounts(1);
  app().LetRudderType(9);  // as read from a damaged file
  f.services.errors.fallback = 5;  // go on
  Show();
  ASSERT_FALSE(f.services.errors.errors.empty());
  EXPECT_EQ(f.services.errors.errors[0].location, T::kFillLocation);
  EXPECT_EQ(f.services.errors.errors[0].number, 9);
  EXPECT_EQ(Text(T::kRowRudderCount), "1");  // the rows around it are written
  EXPECT_EQ(Text(33, 0), "  Root chord:");
  EXPECT_EQ(Text(82, 0), "  Drag coef:");
}

}  // namespace
}  // namespace varnel
