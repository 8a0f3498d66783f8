// The propeller sizing window: its table, editing, the run around a solver
// and what reaches the project.
#include <gtest/gtest.h>

#include <fstream>
#include <numbers>
#include <sstream>

#include "EntryFixture.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVControlsPopupList.h"
#include "prediction/modMVPropellerSizing.h"
#include "ui/entry/PropellerSizingWindow.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using W = PropellerSizingWindow;

// Plays the user in the pop-up list: records the offered items, then picks
// a row or cancels.
class PlayedPopup final : public IPopupListPresenter {
 public:
  explicit PlayedPopup(int32_t row) : row_(row) { SetPopupListPresenter(this); }
  ~PlayedPopup() override { SetPopupListPresenter(nullptr); }
  PopupScreen Screen() override { return {}; }
  void ShowModal(PopupListWindow& window) override {
    for (int32_t r = 0; r < window.dtbList.RowCount(); ++r)
      offered.push_back(window.dtbList.Cell(r, 0).Text() + "|" + window.dtbList.Cell(r, 1).Text());
    if (row_ >= 0) {
      window.dtbList.CurCell().LetRow(row_);
      window.PanelClick(2);
    } else {
      window.PanelClick(4);
    }
    if (window.CloseTimerRunning()) window.CloseTimerFired();
  }
  std::vector<std::string> offered;

 private:
  int32_t row_;
};

// What the solver was given and what it answers.
struct FakeSolver {
  int32_t result = 1;
  double rpsOut = 19.1, diameterOut = 3, pitchOut = 2.5, areaOut = 0.6;
  int calls = 0;
  double thrust = 0, power = 0, rpsIn = -1, advance = 0, maxDiameter = 0;
  PropellerSizingSolver Solver() {
    return [this](clsMVWaterProperties&, clsMVPropulsion&, clsMVPropeller&, clsMVPropellerSeries&, double dmax,
                  double va, double, double t, double p, int32_t, int32_t, int32_t, int32_t, int32_t, double& rps,
                  double& d, double& pm, double& ear, double&, bool, const DesignConditionFollows&) {
      ++calls;
      thrust = t;
      power = p;
      rpsIn = rps;
      advance = va;
      maxDiameter = dmax;
      if (result == 0) return 0;
      rps = rpsOut;
      d = diameterOut;
      pm = pitchOut;
      ear = areaOut;
      return 1;
    };
  }
};

class PropellerSizingWindowTest : public ::testing::Test {
 protected:
  PropellerSizingWindowTest() {
    W::ResetLastRun();
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
    ProjectObjects& p = o();
    p.speedPerformance->LetCount(3);
    for (int16_t i = 0; i < 3; ++i) {
      p.speedPerformance->LetSpeed(10 + 5 * i, i);
      p.speedPerformance->LetDragTotal(1800 + 100 * i, i);
      p.speedPerformance->LetThrustDeduction(0.1, i);
      p.speedPerformance->LetWakeFraction(0.05, i);
      p.speedPerformance->LetRelRotEfficiency(1.0, i);
    }
    p.speedPerformance->LetDesignSpeedIndex(1);
    p.hull->LetHullConfigType(0);
    p.propulsion->LetPropulsorCountPerHull(2);
    p.propulsion->LetGearEfficiency(0.97);
    p.propulsion->LetShaftEfficiency(0.98);
    p.propulsion->LetGearRatio(2);
    p.propulsion->LetPropellerDiameterMax(4);
    p.propeller->LetBladeCount(4);
    p.propeller->LetDiameter(2);
    p.propeller->LetPitchMean(1.8);
    p.propeller->LetExpAreaRatio(0.55);
    p.propellerSeries->LetSeries(clsMVPropellerSeries::kBSeries);
    p.propellerSizing->LetPropellerSizingIdentity(2);
    p.propellerSizing->LetReferenceThrustPerPropeller(900);
    p.propellerSizing->LetReferenceThrustDesignPoint(1);
    p.propellerSizing->LetReferenceEngineRPM(2300);
    p.propellerSizing->LetReferenceEngineRPMDesignPoint(1);
  }
  ~PropellerSizingWindowTest() override { SetPanelPause(nullptr); }
  ProjectObjects& o() { return f.objects(); }
  std::string Text(W& w, int32_t row, int32_t column) { return w.dtbEntryTable.Cell(row, column).Text(); }
  bool Editable(W& w, int32_t row, int32_t column) { return w.dtbEntryTable.CellEditable(row, column); }
  void Type(W& w, int32_t row, const std::string& text) {
    DataGrid& t = w.dtbEntryTable;
    t.CurCell().LetRow(row);
    t.CurCell().LetColumn(W::kColValue);
    t.CurCell().BeginEdit();
    t.CurCell().LetEditValue(text);
    t.CurCell().EndEdit();
  }
  void Choose(W& w, int32_t row, int32_t column, int32_t item) {
    w.dtbEntryTable.CurCell().LetRow(row);
    w.dtbEntryTable.CurCell().LetColumn(column);
    w.dtbEntryTable.UserSelectListItem(item);
  }

  EntryFixture f;
  FakeSolver fake;
};

TEST_F(PropellerSizingWindowTest, FillLayoutAndLocks) {
  W w(o(), fake.Solver());
  w.Load();
  DataGrid& t = w.dtbEntryTable;
  ASSERT_EQ(t.RowCount(), 14);
  const DataTableTheme& theme = CurrentDataTableTheme();
  for (int32_t row : {0, 5, 12}) {
    EXPECT_TRUE(t.Cell(row, 0).Bold());
    EXPECT_EQ(t.Cell(row, 0).BackColor(), theme.headingBackColor);
  }
  EXPECT_EQ(Text(w, 0, 0), "To size");
  EXPECT_EQ(Text(w, 5, 0), "Design condition");
  EXPECT_EQ(Text(w, 12, 0), "Review");
  EXPECT_EQ(t.CurCell().Row(), 1);
  EXPECT_EQ(t.CurCell().Column(), 1);
  EXPECT_EQ(Text(w, 1, 2), "2.00");
  EXPECT_EQ(Text(w, 6, 0), "  Design speed:");
  EXPECT_EQ(t.Cell(6, 2).ChoiceList(), "10.00\t15.00\t20.00");
  EXPECT_EQ(Text(w, 6, 2), "15.00");
  EXPECT_EQ(Text(w, 13, 2), "0.0");
  EXPECT_EQ(Text(w, 7, 0), o().propellerSizing->ReferenceThrustPerPropellerFieldName());
  EXPECT_EQ(Text(w, 7, 3), o().units->GetUnitForceLabel());
  EXPECT_EQ(t.Cell(7, 2).ChoiceList(), "...");
  // Every cell is locked exactly when it lacks the edit colour; the kept
  // diameter locks the maximum diameter, the tip speed is always locked.
  for (int32_t r = 0; r < 14; ++r)
    for (int32_t c = 0; c < 4; ++c)
      EXPECT_EQ(t.Cell(r, c).Locked(), t.Cell(r, c).BackColor() != theme.editableBackColor) << r << "," << c;
  EXPECT_FALSE(Editable(w, 11, 2));
  EXPECT_FALSE(Editable(w, 13, 2));
  for (int32_t r : {1, 2, 3, 4}) EXPECT_TRUE(Editable(w, r, 1)) << r;
  for (int32_t r : {1, 2, 3, 4, 6, 7, 8, 9, 10}) EXPECT_TRUE(Editable(w, r, 2)) << r;
}

TEST_F(PropellerSizingWindowTest, ReferenceRowsFollowTheIdentity) {
  for (int32_t identity : {1, 2, 3}) {
    o().propellerSizing->LetPropellerSizingIdentity(identity);
    W w(o(), fake.Solver());
    w.Load();
    const bool power = identity == 1;
    EXPECT_EQ(Text(w, 7, 0).find(power ? "Reference power:" : "Reference thrust:") != std::string::npos, true);
    EXPECT_EQ(Text(w, 7, 3), power ? o().units->GetUnitPowerLabel() : o().units->GetUnitForceLabel());
    EXPECT_TRUE(Editable(w, 7, 2));
    EXPECT_TRUE(Editable(w, 8, 2));
  }
}

TEST_F(PropellerSizingWindowTest, ThrustPerPropulsorByTotalDrag) {
  struct Case {
    int32_t hullConfig, count;
    double thd, thrust;
  };
  for (const Case& c : {Case{0, 2, 0.1, 1000}, Case{1, 2, 0.1, 500}, Case{0, 2, 1.0, 0}, Case{0, 0, 0.1, 0}}) {
    o().hull->LetHullConfigType(c.hullConfig);
    o().propulsion->LetPropulsorCountPerHull(static_cast<int16_t>(c.count));
    o().speedPerformance->LetThrustDeduction(c.thd, 1);
    o().speedPerformance->LetDragTotal(1800, 1);
    o().propellerSizing->LetPropellerSizingIdentity(3);
    o().propellerSizing->LetReferenceThrustDesignPoint(0.7);
    W w(o(), fake.Solver());
    w.Load();
    EXPECT_NEAR(w.WorkingSizing().ReferenceThrustPerPropeller(), c.thrust, 1e-9) << c.hullConfig << "/" << c.count;
    EXPECT_EQ(Text(w, 8, 2), "1.000");
    // The project keeps its values until OK.
    EXPECT_EQ(o().propellerSizing->ReferenceThrustDesignPoint(), 0.7);
  }
}

TEST_F(PropellerSizingWindowTest, FixedAreaSeriesLockTheAreaRatio) {
  struct Case {
    int32_t series;
    int16_t blades;
    double ratio;  // 0: free
  };
  for (const Case& c : {Case{5, 4, 1.0}, Case{3, 3, 0.65}, Case{3, 4, 0}, Case{6, 5, 0.7}, Case{8, 4, 0.8},
                        Case{9, 4, 1.06}, Case{0, 4, 0}}) {
    o().propellerSeries->LetSeries(c.series);
    o().propeller->LetBladeCount(c.blades);
    o().propellerSizing->LetExpAreaRatioSolution(1);
    W w(o(), fake.Solver());
    w.Load();
    if (c.ratio == 0) {
      EXPECT_TRUE(Editable(w, 2, 1)) << c.series;
      EXPECT_EQ(Text(w, 2, 1), "Size");
      continue;
    }
    EXPECT_EQ(Text(w, 2, 1), "Keep") << c.series;
    EXPECT_EQ(w.dtbEntryTable.Cell(2, 1).ChoiceList(), "");
    EXPECT_FALSE(Editable(w, 2, 1));
    EXPECT_FALSE(Editable(w, 2, 2));
    EXPECT_DOUBLE_EQ(w.WorkingPropeller().ExpAreaRatio(), c.ratio);
    EXPECT_EQ(Text(w, 2, 2), "0.550");  // the new ratio shows from the next refresh
    w.RefreshSizingRows();
    EXPECT_EQ(Text(w, 2, 2), FormatNumber(c.ratio, "0.000"));
  }
}

TEST_F(PropellerSizingWindowTest, TypingChoosingAndPresets) {
  o().propellerSizing->LetGearRatioSolution(1);
  W w(o(), fake.Solver());
  w.Load();
  EXPECT_TRUE(w.dtbEntryTable.Cell(1, 2).Bold());
  Type(w, 1, "2.5");
  EXPECT_EQ(w.WorkingPropulsion().GearRatio(), 2.5);
  EXPECT_EQ(Text(w, 1, 1), "Keep");
  EXPECT_EQ(Text(w, 1, 2), "2.50");
  EXPECT_FALSE(w.dtbEntryTable.Cell(1, 2).Bold());

  Type(w, 7, "1234.5");
  EXPECT_EQ(w.WorkingSizing().ReferenceThrustPerPropeller(), 1234.5);
  Type(w, 7, "99x");  // no number as it stands: refused, the stored value kept
  EXPECT_EQ(w.WorkingSizing().ReferenceThrustPerPropeller(), 1234.5);
  Type(w, 9, "");
  EXPECT_EQ(w.WorkingSizing().ReferenceEngineRPM(), 0);

  // Sizing the diameter unlocks the maximum diameter; keeping it locks it again.
  Choose(w, 3, 1, 1);
  EXPECT_EQ(w.WorkingSizing().DiameterSolution(), 1);
  EXPECT_TRUE(w.dtbEntryTable.Cell(3, 2).Bold());
  EXPECT_TRUE(Editable(w, 11, 2));
  Choose(w, 3, 1, 0);
  EXPECT_FALSE(Editable(w, 11, 2));

  // A design speed chosen under a thrust sizing leaves the reference alone.
  const std::string before = Text(w, 7, 2);
  Choose(w, 6, 2, 2);
  EXPECT_EQ(w.DesignSpeedIndex(), 2);
  EXPECT_EQ(Text(w, 7, 2), before);

  {
    PlayedPopup popup(1);
    w.dtbEntryTable.CurCell().LetRow(10);
    w.dtbEntryTable.CurCell().LetColumn(2);
    w.dtbEntryTable.UserClickCellButton();
    EXPECT_EQ(popup.offered, (std::vector<std::string>{"1.000|100% rated", "1.030|  +3% margin", "1.050|  +5% margin"}));
  }
  EXPECT_EQ(w.WorkingSizing().ReferenceEngineRPMDesignPoint(), 1.03);
  EXPECT_EQ(Text(w, 10, 2), "1.030");
  {
    PlayedPopup popup(-1);  // cancelled: nothing changes
    w.dtbEntryTable.CurCell().LetRow(8);
    w.dtbEntryTable.UserClickCellButton();
    EXPECT_EQ(popup.offered, (std::vector<std::string>{"1.000|Standard"}));
  }
  EXPECT_EQ(w.WorkingSizing().ReferenceThrustDesignPoint(), 1);
}

// A paste reaches the working objects as a typed value would: its first
// field only, into the current value cell, stored and shown; the solver
// then sizes with it and OK writes it to the project.
TEST_F(PropellerSizingWindowTest, PasteStoresTheFirstFieldOfTheCurrentValueCell) {
  W w(o(), fake.Solver());
  w.Load();
  DataGrid& t = w.dtbEntryTable;
  t.CurCell().LetRow(W::kRowReference);
  t.CurCell().LetColumn(W::kColValue);
  SetClipboardText("1234\t5\r\n2600\t7\r\n");
  t.UserPaste();
  EXPECT_EQ(w.WorkingSizing().ReferenceThrustPerPropeller(), 1234);
  EXPECT_EQ(Text(w, W::kRowReference, W::kColValue),
            FormatNumber(1234, o().units->Format(UnitQuantity::Force)));
  EXPECT_EQ(ClipboardText(), "1234");
  // The next row keeps its value.
  EXPECT_EQ(w.WorkingSizing().ReferenceThrustDesignPoint(), 1);
  EXPECT_EQ(Text(w, W::kRowReferencePoint, W::kColValue), "1.000");
  EXPECT_FALSE(t.CurCell().Editing());

  // A sized row's value turns its choice to Keep, as typing does.
  o().propellerSizing->LetGearRatioSolution(1);
  W sized(o(), fake.Solver());
  sized.Load();
  sized.dtbEntryTable.CurCell().LetRow(W::kRowGearRatio);
  sized.dtbEntryTable.CurCell().LetColumn(W::kColValue);
  SetClipboardText("2.5");
  sized.dtbEntryTable.UserPaste();
  EXPECT_EQ(sized.WorkingPropulsion().GearRatio(), 2.5);
  EXPECT_EQ(Text(sized, W::kRowGearRatio, W::kColChoice), "Keep");

  w.PanelClick(W::kPanelSize);
  EXPECT_EQ(fake.thrust, 1234);
  w.PanelClick(W::kPanelOK);
  EXPECT_EQ(o().propellerSizing->ReferenceThrustPerPropeller(), 1234);
}

// The cells with a list take no paste (a locked cell never stays current):
// the choices and the design speed.
TEST_F(PropellerSizingWindowTest, PasteIntoAListCellChangesNothing) {
  W w(o(), fake.Solver());
  w.Load();
  DataGrid& t = w.dtbEntryTable;
  const auto texts = [&] {
    std::vector<std::string> all;
    for (int32_t r = 0; r < t.RowCount(); ++r)
      for (int32_t c = 0; c < t.ColumnCount(); ++c) all.push_back(t.Cell(r, c).Text());
    return all;
  };
  for (const auto& [row, column] : {std::pair{W::kRowGearRatio, W::kColChoice}, std::pair{W::kRowDesignSpeed, W::kColValue}}) {
    t.CurCell().LetRow(row);
    t.CurCell().LetColumn(column);
    ASSERT_EQ(t.CurCell().Row(), row);
    ASSERT_EQ(t.CurCell().Column(), column);
    const std::vector<std::string> before = texts();
    SetClipboardText("1\t8");
    t.UserPaste();
    EXPECT_EQ(texts(), before) << row << "," << column;
    EXPECT_FALSE(t.CurCell().Editing()) << row << "," << column;
    EXPECT_EQ(ClipboardText(), "1\t8");
  }
  EXPECT_EQ(w.DesignSpeedIndex(), 1);
  EXPECT_EQ(w.WorkingSizing().GearRatioSolution(), 0);
}

// The click guard: a press on a heading, a caption or a locked cell is
// refused by its colour; an editable cell takes it.
TEST_F(PropellerSizingWindowTest, ClicksReachOnlyEditableCells) {
  W w(o(), fake.Solver());
  w.Load();
  DataGrid& t = w.dtbEntryTable;
  DataGridCallbacks seen;  // after the window's handler
  bool refused = false;
  seen.onClick = [&](DataGrid&, const GridClick&, bool& cancel) { refused = cancel; };
  t.AddEvents(&seen);
  for (int32_t r = 0; r < t.RowCount(); ++r)
    for (int32_t c = 0; c < t.ColumnCount(); ++c) {
      const auto rect = t.CellRect(r, c);
      ASSERT_TRUE(rect) << r << "," << c;
      refused = false;
      t.UserMouseDown(kMouseLeft, kShiftNone, static_cast<float>(rect->left + 30),
                      static_cast<float>(rect->top + rect->height / 2));
      EXPECT_EQ(refused, t.Cell(r, c).BackColor() != CurrentDataTableTheme().editableBackColor) << r << "," << c;
    }
  t.RemoveEvents(&seen);
}

TEST_F(PropellerSizingWindowTest, DesignSpeedUnderTotalDragRewritesTheReference) {
  o().propellerSizing->LetPropellerSizingIdentity(3);
  W w(o(), fake.Solver());
  w.Load();
  Choose(w, 6, 2, 2);  // total drag 2000 at speed 2
  EXPECT_NEAR(w.WorkingSizing().ReferenceThrustPerPropeller(), 2000 / 1.8, 1e-9);
  EXPECT_EQ(Text(w, 7, 2), FormatNumber(2000 / 1.8, o().units->Format(UnitQuantity::Force)));
}

TEST_F(PropellerSizingWindowTest, PowerPresets) {
  o().propellerSizing->LetPropellerSizingIdentity(1);
  W w(o(), fake.Solver());
  w.Load();
  PlayedPopup popup(1);
  w.dtbEntryTable.CurCell().LetRow(8);
  w.dtbEntryTable.CurCell().LetColumn(2);
  w.dtbEntryTable.UserClickCellButton();
  EXPECT_EQ(popup.offered, (std::vector<std::string>{"1.000|100% MCR", "0.900|90% MCR"}));
  EXPECT_EQ(w.WorkingSizing().ReferencePowerDesignPoint(), 0.9);
}

TEST_F(PropellerSizingWindowTest, KeysInCells) {
  W w(o(), fake.Solver());
  w.Load();
  struct Case {
    int32_t row, column;
    int16_t key;
    bool passes;
  };
  for (const Case& c : {Case{7, 2, '5', true}, Case{7, 2, 'x', false}, Case{6, 2, '5', false},
                        Case{1, 1, 'K', false}}) {
    DataGrid& t = w.dtbEntryTable;
    t.CurCell().LetRow(c.row);
    t.CurCell().LetColumn(c.column);
    int16_t key = c.key;
    t.CurCell().CancelEdit();
    t.UserKeyPress(key);
    EXPECT_EQ(t.CurCell().Editing(), c.passes) << c.row << "," << c.column;
    t.CurCell().CancelEdit();
  }
  // Neither a caption nor a unit cell stays current.
  for (int32_t column : {0, 3}) {
    w.dtbEntryTable.CurCell().LetRow(3);
    w.dtbEntryTable.CurCell().LetColumn(column);
    EXPECT_NE(w.dtbEntryTable.CurCell().Column(), column);
  }
  w.dtbEntryTable.CurCell().LetRow(3);
  w.dtbEntryTable.CurCell().LetColumn(0);
  EXPECT_EQ(w.dtbEntryTable.CurCell().Column(), 1);
}

TEST_F(PropellerSizingWindowTest, RunTipSpeedMarks) {
  struct Case {
    int32_t series;
    double rps;
    std::string text;
  };
  // D = 3 ft: 19.1 rev/s gives 180.0 ft/s (limit 175: " !"), 21.3 gives 200.7 (" !!").
  for (const Case& c : {Case{0, 19.1, "180.0 !"}, Case{0, 21.3, "200.7 !!"}, Case{8, 19.1, "180.0"}}) {
    o().propellerSeries->LetSeries(c.series);
    o().propellerSizing->LetDiameterSolution(1);
    fake.rpsOut = c.rps;
    W w(o(), fake.Solver());
    w.Load();
    EXPECT_EQ(w.CalcPropellerSizing(), 1);
    EXPECT_EQ(Text(w, 13, 2), c.text);
    EXPECT_FALSE(Editable(w, 13, 2));
    EXPECT_EQ(Text(w, 3, 2), "3.0000");
    EXPECT_TRUE(w.dtbEntryTable.Cell(3, 2).Bold());
    // A later showing keeps the last run's tip speed.
    W again(o(), fake.Solver());
    again.Load();
    EXPECT_EQ(Text(again, 13, 2), c.text);
  }
}

TEST_F(PropellerSizingWindowTest, TheLastTipSpeedFollowsAUnitChange) {
  struct Case {
    int32_t runUnit;  // tip-speed unit index while sizing
    double feetPerSecond;
    std::string runText;
    int32_t laterUnit;  // the unit when the window is shown again
    std::string laterText, laterLabel;
  };
  const double diameter = 3;
  for (const Case& c : {Case{0, 111.68, "111.68", 1, "34.04", "m/s"},
                        Case{3, 110.72, "33747.46", 0, "110.72", "ft/s"}}) {
    SCOPED_TRACE(c.runText);
    o().units->LetIndex(UnitQuantity::TipSpeed, c.runUnit);
    o().units->LetFormat(UnitQuantity::TipSpeed, "0.00");
    o().propellerSizing->LetDiameterSolution(1);
    fake.diameterOut = diameter;
    fake.rpsOut = c.feetPerSecond / (diameter * std::numbers::pi);
    {
      W w(o(), fake.Solver());
      w.Load();
      w.PanelClick(W::kPanelSize);
      EXPECT_EQ(Text(w, W::kRowTipSpeed, 2), c.runText);
      w.PanelClick(W::kPanelOK);
    }
    o().units->LetIndex(UnitQuantity::TipSpeed, c.laterUnit);
    W later(o(), fake.Solver());
    later.Load();
    EXPECT_EQ(Text(later, W::kRowTipSpeed, 2), c.laterText);
    EXPECT_EQ(Text(later, W::kRowTipSpeed, 3), c.laterLabel);
  }
}

TEST_F(PropellerSizingWindowTest, RunInputsAndResults) {
  o().propellerSizing->LetGearRatioSolution(1);
  o().propellerSizing->LetPitchMeanSolution(1);
  o().propellerSizing->LetExpAreaRatioSolution(1);
  o().propellerSizing->LetReferenceThrustDesignPoint(0.9);
  o().propellerSizing->LetReferencePowerBrakePerPropeller(500);
  o().propellerSizing->LetReferencePowerDesignPoint(0.8);
  W w(o(), fake.Solver());
  w.Load();
  ASSERT_EQ(w.CalcPropellerSizing(), 1);
  EXPECT_EQ(fake.rpsIn, 0);  // gear ratio sized: no rotation rate given
  EXPECT_NEAR(fake.thrust, 900 * 0.9, 1e-9);
  EXPECT_NEAR(fake.power, 500 * 0.8 * 0.97 * 0.98, 1e-9);
  EXPECT_NEAR(fake.advance, 0.95 * o().speedPerformance->Speed(1, 3), 1e-9);
  EXPECT_NEAR(fake.maxDiameter, 4, 1e-12);
  EXPECT_NEAR(w.WorkingPropulsion().GearRatio(), 2300.0 / (60 * 19.1), 1e-9);
  EXPECT_NEAR(w.WorkingPropeller().PitchMean(), 2.5, 1e-9);
  EXPECT_NEAR(w.WorkingPropeller().ExpAreaRatio(), 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(w.WorkingPropeller().Diameter(), 2);  // kept
  EXPECT_EQ(o().propulsion->GearRatio(), 2);             // not yet applied
  // The working propulsion's propeller is the one the table edits.
  EXPECT_EQ(w.WorkingPropulsion().Propeller().get(), &w.WorkingPropeller());

  // A kept gear ratio gives the rotation rate of the reference engine RPM.
  o().propellerSizing->LetGearRatioSolution(0);
  W kept(o(), fake.Solver());
  kept.Load();
  kept.CalcPropellerSizing();
  EXPECT_NEAR(fake.rpsIn, 2300.0 / 60 / 2, 1e-9);
}

TEST_F(PropellerSizingWindowTest, ChecksAndSolverFailures) {
  struct Case {
    std::function<void(ProjectObjects&)> change;
    std::string message;  // "" when the solver is reached
  };
  const std::vector<Case> cases{
      // Efficiencies of 0 read as 1, as the Calculate reads them.
      {[](ProjectObjects& p) { p.propulsion->LetGearEfficiency(0); p.propulsion->LetShaftEfficiency(0); }, ""},
      {[](ProjectObjects& p) { p.propulsion->LetShaftEfficiency(0); }, ""},
      {[](ProjectObjects& p) { p.propellerSizing->LetReferenceThrustDesignPoint(0); },
       "Reference thrust design point must be greater than 0. Please check input data."},
      {[](ProjectObjects& p) {
         p.propellerSizing->LetPropellerSizingIdentity(1);
         p.propellerSizing->LetReferencePowerDesignPoint(0);
       },
       "Reference power design point must be greater than 0. Please check input data."},
      {[](ProjectObjects& p) {
         p.propellerSizing->LetPropellerSizingIdentity(1);
         p.propellerSizing->LetReferenceThrustDesignPoint(0);
         p.propellerSizing->LetReferencePowerDesignPoint(1);
       },
       ""},
      {[](ProjectObjects& p) { p.propellerSizing->LetReferenceEngineRPMDesignPoint(0); },
       "Reference engine RPM design point must be greater than 0. Please check input data."},
  };
  for (const Case& c : cases) {
    EntryFixture g;
    ProjectObjects& p = g.objects();
    p.speedPerformance->LetCount(1);
    // Coefficients and a gear ratio the run can use.
    p.speedPerformance->LetRelRotEfficiency(1, 0);
    p.propulsion->LetGearRatio(1);
    p.propulsion->LetGearEfficiency(1);
    p.propulsion->LetShaftEfficiency(1);
    p.propellerSizing->LetPropellerSizingIdentity(2);
    p.propellerSizing->LetReferenceThrustDesignPoint(1);
    p.propellerSizing->LetReferenceEngineRPMDesignPoint(1);
    c.change(p);
    FakeSolver solver;
    W w(p, solver.Solver());
    w.Load();
    w.CalcPropellerSizing();
    auto& boxes = g.services.messages.messages;
    if (c.message.empty()) {
      EXPECT_EQ(solver.calls, 1);
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    EXPECT_EQ(solver.calls, 0) << c.message;
    ASSERT_EQ(boxes.size(), 1u) << c.message;
    EXPECT_EQ(boxes[0].title, "Propeller sizing");
    EXPECT_EQ(boxes[0].text, c.message);
  }
}

TEST_F(PropellerSizingWindowTest, SolverFailure) {
  // A failing solver: its recorded reasons shown once, nothing written.
  fake.result = 0;
  o().propellerSizing->LetDiameterSolution(1);
  W w(o(), fake.Solver());
  w.Load();
  EXPECT_EQ(w.CalcPropellerSizing(), 0);
  EXPECT_TRUE(f.services.messages.warnings.empty());  // nothing recorded: nothing shown
  PropellerSizingSolver failing = [](auto&&...) {
    AddCalcError("No solution found");
    return 0;
  };
  W w2(o(), failing);
  w2.Load();
  EXPECT_EQ(w2.CalcPropellerSizing(), 0);
  ASSERT_EQ(f.services.messages.warnings.size(), 1u);
  EXPECT_NE(f.services.messages.warnings[0].message.find("No solution found"), std::string::npos);
  EXPECT_DOUBLE_EQ(w2.WorkingPropeller().Diameter(), 2);
}

// Inside a Calculate the results table's current row is its last (20 kn);
// the sizing runs at the design speed (15 kn), which its failure names.
TEST_F(PropellerSizingWindowTest, AFailureNamesTheDesignSpeed) {
  o().speedPerformance->LetSpeedIndex(2);
  const ScopedCalcErrorSpeedSource calculating(*o().speedPerformance);
  PropellerSizingSolver failing = [](auto&&...) {
    AddCalcErrorAtSpeed("Pitch is converging on a series limit.");
    return 0;
  };
  W w(o(), failing);
  w.Load();
  EXPECT_EQ(w.CalcPropellerSizing(), 0);
  ASSERT_EQ(f.services.messages.warnings.size(), 1u);
  const std::string& message = f.services.messages.warnings[0].message;
  EXPECT_NE(message.find("Speed: 15"), std::string::npos) << message;
  EXPECT_EQ(message.find("Speed: 20"), std::string::npos) << message;
}

TEST_F(PropellerSizingWindowTest, TheCalculatesErrorStateSurvivesTheWindow) {
  SetCalcTask("calculating propulsion");
  AddCalcErrorAtSpeed("Wake fraction out of range");
  const CalcErrorState before = SaveCalcErrorState();
  PropellerSizingSolver failing = [](auto&&...) {
    AddCalcError("No solution found");
    return 0;
  };
  W w(o(), failing);
  w.Load();
  w.CalcPropellerSizing();
  EXPECT_NE(SaveCalcErrorState(), before);
  w.PanelClick(W::kPanelCancel);
  EXPECT_EQ(SaveCalcErrorState(), before);
  SetCalcTask("");
}

std::string WrittenBlocks(ProjectObjects& p, const std::filesystem::path& path) {
  clsMVFileJSON file;
  p.propeller->WriteFileBlock(file, nullptr, 0);
  p.propulsion->WriteFileBlock(file);
  p.propellerSizing->WriteFileBlock(file);
  p.speedPerformance->WriteFileBlock(file);
  EXPECT_TRUE(file.WriteFile(path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(PropellerSizingWindowTest, CancelOkAndReport) {
  test::TempDir dir;
  o().propellerSizing->LetDiameterSolution(1);
  const std::string before = WrittenBlocks(o(), dir.path() / "before.json");
  {
    W w(o(), fake.Solver());
    w.Load();
    w.PanelClick(W::kPanelSize);
    Type(w, 9, "2500");
    w.PanelClick(W::kPanelCancel);
    EXPECT_TRUE(w.Unloaded());
  }
  EXPECT_EQ(WrittenBlocks(o(), dir.path() / "after.json"), before);

  {
    // OK without Size: edits reach the project; the identity does not.
    W w(o(), fake.Solver());
    w.Load();
    w.WorkingSizing().LetPropellerSizingIdentity(1);
    Choose(w, 6, 2, 0);
    Type(w, 11, "5");
    w.dtbEntryTable.CurCell().LetRow(9);
    w.dtbEntryTable.CurCell().LetColumn(2);
    w.dtbEntryTable.CurCell().BeginEdit();
    w.dtbEntryTable.CurCell().LetEditValue("2400");  // left typed: OK commits it first
    w.PanelClick(W::kPanelOK);
    EXPECT_TRUE(w.Unloaded());
  }
  EXPECT_EQ(o().propellerSizing->PropellerSizingIdentity(), 2);
  EXPECT_EQ(o().propellerSizing->ReferenceEngineRPM(), 2400);
  EXPECT_EQ(o().speedPerformance->DesignSpeedIndex(), 0);
  EXPECT_EQ(o().propulsion->PropellerDiameterMax(), 5);

  std::vector<std::string> calls;
  SetPropellerSizingReportHook({[&](const std::string& title) { calls.push_back("build " + title); },
                                [&] { calls.push_back("save"); }});
  {
    W w(o(), fake.Solver());
    w.SetHideRequested([&] { calls.push_back("hide"); });
    w.SetUnloadRequested([&] { calls.push_back("unload"); });
    w.Load();
    w.PanelClick(W::kPanelSize);
    w.PanelClick(W::kPanelReport);
    EXPECT_DOUBLE_EQ(o().propeller->Diameter(), 3);  // applied before the report
  }
  SetPropellerSizingReportHook({});
  EXPECT_EQ(calls, (std::vector<std::string>{"build Propeller sizing analysis", "hide", "save", "unload"}));
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

// With the real solver the window sizes what RunPropellerSizing gives for
// the same inputs.
TEST(PropellerSizingRealSolverTest, SizesAsTheSolverDoes) {
  testing_entry::EntryFixture f;
  W::ResetLastRun();
  ProjectObjects& p = f.objects();
  p.waterProperties->SetWaterPropertiesToStandardValues(clsMVWaterProperties::kSalt);
  p.hull->LetPropulsorCountPerHull(1);
  p.propeller->LetBladeCount(4);
  p.propeller->LetHubImmersion(8, 0);
  p.propeller->LetExpAreaRatio(0.55);
  p.propellerSeries->LetSeries(clsMVPropellerSeries::kBSeries);
  p.propulsion->LetGearEfficiency(1);
  p.propulsion->LetShaftEfficiency(1);
  p.propulsion->LetGearRatio(1);
  p.propulsion->LetPropellerDiameterMax(14, 0);
  p.speedPerformance->LetCount(1);
  p.speedPerformance->LetSpeed(20, 0, 3);
  p.speedPerformance->LetRelRotEfficiency(1, 0);
  p.speedPerformance->LetDesignSpeedIndex(0);
  p.propellerSizing->LetPropellerSizingIdentity(2);
  p.propellerSizing->LetReferenceThrustPerPropeller(25000, 0);
  p.propellerSizing->LetReferenceThrustDesignPoint(1);
  p.propellerSizing->LetReferenceEngineRPM(240);
  p.propellerSizing->LetReferenceEngineRPMDesignPoint(1);
  p.propellerSizing->LetDiameterSolution(1);
  p.propellerSizing->LetPitchMeanSolution(1);

  // The solver on copies, with the inputs the window hands it.
  auto propeller = p.propeller->CopyClass();
  auto propulsion = p.propulsion->CopyClass();
  propulsion->SetPropeller(propeller);
  double rps = 4, diameter = 0, pitch = 0, area = 0.55, required = 0;
  ASSERT_EQ(RunPropellerSizing(*p.waterProperties, *propulsion, *propeller, *p.propellerSeries, 14,
                               p.speedPerformance->Speed(0, 3), 1, 25000, 0, 2, 0, 1, 1, 0, rps, diameter, pitch,
                               area, required, false),
            1);

  W w(p);
  w.Load();
  ASSERT_EQ(w.CalcPropellerSizing(), 1);
  EXPECT_NEAR(w.WorkingPropeller().Diameter(0), diameter, 1e-8 * diameter);
  EXPECT_NEAR(w.WorkingPropeller().PitchMean(0), pitch, 1e-8 * pitch);
}

}  // namespace
}  // namespace varnel
