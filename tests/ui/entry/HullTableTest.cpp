// The hull entry table through the dispatcher, on the grid alone.
#include <gtest/gtest.h>

#include <set>

#include "EntryFixture.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVControlsStatusBar.h"
#include "prediction/modEstimate.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/entry/modEntryDataHull.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::TypeInto;

class HullTableTest : public ::testing::Test {
 protected:
  EntryFixture f;
  HullEntryTable hullTable{f.dispatcher};
  clsMVHull& hull() { return *f.objects().hull; }
  void SetUp() override {
    LetShowAsCoefs(false);
    f.dispatcher.SetEntryModule(kEntryHull, &hullTable);
    f.objects().units->LetLengthIndex(0);
    f.objects().units->LetAreaIndex(0);
    f.dispatcher.FillDataEntryTables(f.table, kEntryHull);
  }
  void TearDown() override { LetShowAsCoefs(false); }
  std::set<int32_t> GreyedRows() {
    std::set<int32_t> rows;
    for (int32_t r = 0; r < f.table.RowCount(); ++r)
      if (f.table.Cell(r, 1).BackColor() == CurrentDataTableTheme().lockedBackColor) rows.insert(r);
    return rows;
  }
};

std::set<int32_t> Range(int32_t first, int32_t last) {
  std::set<int32_t> rows;
  for (int32_t r = first; r <= last; ++r) rows.insert(r);
  return rows;
}

TEST_F(HullTableTest, RowStylesOverDataSetConfigurationPropulsorAndDevice) {
  struct Case {
    int32_t dataSet, config, propulsor, deviceCount, deviceType;
    std::set<int32_t> greyed;
  };
  const auto with = [](std::set<int32_t> a, std::set<int32_t> b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {0, 1, 0, 1, 0, {}},
      {0, 0, 0, 1, 0, {9}},
      {1, 1, 0, 1, 0, Range(25, 46)},
      {2, 1, 0, 1, 0, Range(11, 23)},
      {0, 1, 2, 1, 0, {38}},
      {0, 1, 3, 1, 0, {38, 39}},
      {0, 1, 0, 0, 0, {44, 45, 46}},
      {0, 1, 0, 2, 2, {46}},
      {2, 0, 3, 0, 1, with(with(Range(11, 23), {9, 38, 39}), {44, 45, 46})},
  };
  for (const Case& c : cases) {
    hull().LetHullHydrodynamicDataSet(c.dataSet);
    hull().LetHullConfigType(c.config);
    hull().LetHullPropulsorType(c.propulsor);
    hull().LetTransomLiftDeviceCount(static_cast<int16_t>(c.deviceCount));
    hull().LetTransomLiftDeviceType(c.deviceType);
    f.dispatcher.FillDataEntryTables(f.table, kEntryHull);
    SCOPED_TRACE(::testing::Message() << "set " << c.dataSet << " config " << c.config << " propulsor "
                                      << c.propulsor << " devices " << c.deviceCount << "/" << c.deviceType);
    EXPECT_EQ(GreyedRows(), c.greyed);
    for (int32_t r : c.greyed) {
      EXPECT_EQ(f.table.Cell(r, 1).Text(), "") << r;
      EXPECT_FALSE(f.table.Cell(r, 1).HasButton()) << r;
    }
    EXPECT_EQ(f.table.Cell(0, 1).Text(), c.config == 1 ? "(per demi-hull)" : "");
    ExpectLockFollowsColours(f.table);
  }
  EXPECT_EQ(f.table.Cell(45, 0).Text(), "    Chord length:");
  hull().LetTransomLiftDeviceType(2);
  hullTable.SetHullValueRow(f.table, 45);
  EXPECT_EQ(f.table.Cell(45, 0).Text(), "    Depth:");
}

TEST_F(HullTableTest, CoefficientViewStoresTheDimension) {
  hull().LetLengthWL(20);
  LetShowAsCoefs(true);
  f.dispatcher.FillDataEntryTables(f.table, kEntryHull);
  EXPECT_EQ(f.table.Cell(5, 2).Text(), "[LWL/BWL]");
  EXPECT_EQ(f.table.Cell(7, 2).Text(), "[CB]");
  TypeInto(f.table, 5, "4");
  EXPECT_DOUBLE_EQ(hull().BeamWLMax(), 5);
  TypeInto(f.table, 17, "4");  // no coefficient form: stored as typed
  EXPECT_DOUBLE_EQ(hull().XBulbNoseFwdTr(), 4);
  LetShowAsCoefs(false);
  TypeInto(f.table, 5, "4");
  EXPECT_DOUBLE_EQ(hull().BeamWLMax(), 4);
}

TEST_F(HullTableTest, ChineWarningsKeepTheValueAndTheirOwnTexts) {
  hull().LetBeamWLMax(6);
  hull().LetDraftSubmergedMax(1);
  struct Case {
    int32_t row;
    const char* typed;
    const char* message;  // nullptr: no box
  };
  const Case cases[] = {
      {31, "6", nullptr},
      {31, "6.1", "Warning! Chine beam cannot should not exceed beam WL."},
      {35, "6.1", "Warning! Chine beam should not exceed max Beam WL."},
      {32, "1.5", "Warning! Chine height below WL should not exceed max molded draft."},
      {36, "1.5", "Chine height below WL cannot exceed max molded draft."},
  };
  for (const Case& c : cases) {
    f.services.messages.messages.clear();
    TypeInto(f.table, c.row, c.typed);
    if (c.message) {
      ASSERT_EQ(f.services.messages.messages.size(), 1u) << c.row;
      EXPECT_EQ(f.services.messages.messages[0].title, "Hull Warning");
      EXPECT_EQ(f.services.messages.messages[0].text, c.message);
    } else {
      EXPECT_TRUE(f.services.messages.messages.empty());
    }
  }
  EXPECT_DOUBLE_EQ(hull().FwdStationZChineHeightBelowWL(), 1.5);
}

TEST_F(HullTableTest, TransomCheckComparesInBaseUnits) {
  struct Case {
    int32_t lengthUnit;  // 0 ft, 1 m
    double area, beam, immersion;  // ft2 and ft
    bool warns;
  };
  for (const Case& c : {Case{0, 10, 4, 2, true}, Case{0, 8, 4, 2, false}, Case{1, 10, 4, 2, true},
                        Case{1, 8, 4, 2, false}, Case{0, 10, 0, 2, false}}) {
    f.objects().units->LetLengthIndex(c.lengthUnit);
    hull().LetAreaSectAtTr(c.area, 0);
    hull().LetBeamWLAtTr(c.beam, 0);
    hull().LetImmersionDraftAtTr(c.immersion, 0);
    f.services.messages.messages.clear();
    CheckHullTransomData(hull());
    ASSERT_EQ(f.services.messages.messages.size(), c.warns ? 1u : 0u) << c.area << " unit " << c.lengthUnit;
    if (c.warns) {
      EXPECT_EQ(f.services.messages.messages[0].title, "Data warning");
      EXPECT_EQ(f.services.messages.messages[0].text,
                "Warning: The following data may be incorrect. \r\n\r\n" + hull().AreaSectAtTrFieldName() + "\r\n" +
                    hull().BeamWLAtTrFieldName() + "\r\n" + hull().ImmersionDraftAtTrFieldName());
    }
  }
}

TEST(HullFlowLabelsTest, Bands) {
  EXPECT_EQ(BowFlowLabel(-0.6), "[BTK flow]");
  EXPECT_EQ(BowFlowLabel(-0.5), "[AVG flow]");
  EXPECT_EQ(BowFlowLabel(0.5), "[WL flow]");
  EXPECT_EQ(SternFlowLabel(-1.6), "[EX flat]");
  EXPECT_EQ(SternFlowLabel(-1.5), "[BTK flow]");
  EXPECT_EQ(SternFlowLabel(-0.5), "[AVG flow]");
  EXPECT_EQ(SternFlowLabel(0.5), "[WL flow]");
}

// Plays the user in the hull table's modal windows.
class PlayedWindows final : public IEntryWindowPresenter, public IPopupListPresenter {
 public:
  PlayedWindows() {
    SetEntryWindowPresenter(this);
    SetPopupListPresenter(this);
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
  }
  ~PlayedWindows() override {
    SetEntryWindowPresenter(nullptr);
    SetPopupListPresenter(nullptr);
    SetPanelPause(nullptr);
  }
  void ShowEstimate(EstimateWindow& w) override {
    w.Activate();
    if (estimateOK) w.PanelClick(EstimateWindow::kPanelOK);
    else w.PanelClick(EstimateWindow::kPanelCancel);
  }
  bool estimateOK = false;
  void ShowVerticalReference(VerticalReferenceWindow& w) override {
    w.Activate();
    if (vertical) vertical(w);
  }
  void ShowAngleReference(AngleReferenceWindow& w) override { w.Activate(); }
  PopupScreen Screen() override { return {}; }
  void ShowModal(PopupListWindow& w) override {
    if (popupRow >= 0) {
      w.dtbList.CurCell().LetRow(popupRow);
      w.PanelClick(2);
    } else {
      w.PanelClick(4);
    }
    if (w.CloseTimerRunning()) w.CloseTimerFired();
  }
  std::function<void(VerticalReferenceWindow&)> vertical;
  int32_t popupRow = -1;
};

TEST_F(HullTableTest, EstimateButtons) {
  PlayedWindows played;
  played.popupRow = 3;  // "Extreme flat stern"
  f.table.CurCell().LetRow(23);
  f.table.UserClickCellButton();
  EXPECT_DOUBLE_EQ(hull().SternShapeFactor(), -2);
  EXPECT_EQ(f.table.Cell(23, 2).Text(), "[EX flat]");

  const std::shared_ptr<clsMVHull> before = f.objects().hull;
  played.vertical = [](VerticalReferenceWindow& w) {
    TypeInto(w.dtbEntryTable, 5, "0.5");
    w.PanelClick(VerticalReferenceWindow::kPanelOK);
  };
  hull().LetWLReferenceZHeightAboveBL(2);
  f.table.CurCell().LetRow(28);
  f.table.UserClickCellButton();
  EXPECT_EQ(f.objects().hull, before);
  EXPECT_DOUBLE_EQ(hull().ZGravityBelowWL(), 1.5);
  EXPECT_EQ(f.table.Cell(28, 1).Text(), hull().ZGravityBelowWLFormatted());
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST_F(HullTableTest, EstimateListsAndTheEstimateWindow) {
  PlayedWindows played;
  hull().LetLengthWL(100);
  hull().LetBeamWLMax(20);
  hull().LetDraftSubmergedMax(5);
  hull().LetDisplacement(200);  // CB about 0.7
  f.objects().waterProperties->SetWaterPropertiesToStandardValues(-1);
  f.dispatcher.FillDataEntryTables(f.table, kEntryHull);

  std::vector<PopupListItem> lcb;
  EstimateLCBPosition(lcb, hull());
  played.popupRow = 2;
  f.table.CurCell().LetRow(11);
  f.table.UserClickCellButton();
  EXPECT_EQ(hull().XBuoyancyFwdTrFormatted(), lcb[2].Value);

  played.estimateOK = false;
  f.table.CurCell().LetRow(8);
  f.table.UserClickCellButton();
  EXPECT_DOUBLE_EQ(hull().WettedSurface(), 0);  // cancelled
  played.estimateOK = true;
  f.table.UserClickCellButton();
  EXPECT_GT(hull().WettedSurface(), 0);
  EXPECT_NEAR(hull().WettedSurface(), EstimateDialogValue(), 1e-9);
  EXPECT_EQ(f.table.Cell(8, 1).Text(), hull().WettedSurfaceFormatted());
}

}  // namespace
}  // namespace varnel
