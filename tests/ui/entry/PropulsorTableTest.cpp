#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "model/ProjectUnitsConversion.h"
#include "ScriptedPopup.h"
#include "prediction/modEstimate.h"
#include "prediction/modMVPropellerSeries.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/KTKQDataWindow.h"
#include "ui/entry/PropulsorTableLinks.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::ScriptedPopup;
using testing_entry::TypeInto;
using P = PropulsorEntryTable;

// Counts what the table asks of the propulsion mode window.
struct CountingWindowLink final : IPropulsionWindowLink {
  CountingWindowLink() { SetPropulsionWindowLink(this); }
  ~CountingWindowLink() override { SetPropulsionWindowLink(nullptr); }
  bool PropulsionWindowExists() override { return exists; }
  void FillParamsTable() override { ++paramFills; }
  void SetupResultsTable() override { ++layouts; }
  bool exists = true;
  int paramFills = 0;
  int layouts = 0;
};

// Plays the engine editor, the KT-KQ window and the waterjet file dialog.
struct FakePresenter final : IPropulsorTablePresenter {
  FakePresenter() { SetPropulsorTablePresenter(this); }
  ~FakePresenter() override { SetPropulsorTablePresenter(nullptr); }
  int32_t EditEngine(std::shared_ptr<clsMVProject>, std::shared_ptr<clsMVEngine> engine) override {
    ++engineShown;
    if (engineEdit) engineEdit(*engine);
    return engine->Units()->UnitsFormReturn();
  }
  void ShowKTKQData(KTKQDataWindow& window) override {
    ++ktkqShown;
    if (ktkq) ktkq(window);
  }
  std::string ChooseWaterjetFile() override {
    ++fileDialogs;
    return waterjetFile;
  }
  std::function<void(clsMVEngine&)> engineEdit;
  std::function<void(KTKQDataWindow&)> ktkq;
  std::string waterjetFile;
  int engineShown = 0, ktkqShown = 0, fileDialogs = 0;
};

// Plays the reference windows: OK after `edit`, or Cancel.
struct PlayedReferences final : IEntryWindowPresenter {
  PlayedReferences() {
    SetEntryWindowPresenter(this);
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
  }
  ~PlayedReferences() override {
    SetEntryWindowPresenter(nullptr);
    SetPanelPause(nullptr);
  }
  void ShowEstimate(EstimateWindow&) override {}
  void ShowVerticalReference(VerticalReferenceWindow& w) override { Play(w); }
  void ShowAngleReference(AngleReferenceWindow& w) override { Play(w); }
  void Play(ReferenceWindowBase& w) {
    ++shown;
    w.Activate();
    if (edit) edit(w.dtbEntryTable);
    w.PanelClick(ok ? ReferenceWindowBase::kPanelOK : ReferenceWindowBase::kPanelCancel);
  }
  std::function<void(DataGrid&)> edit;
  bool ok = true;
  int shown = 0;
};

class PropulsorTableTest : public testing::Test {
 protected:
  void SetUp() override {
    f.dispatcher.SetEntryModule(kEntryPropulsor, &module);
    propulsion().LetPropulsorCountPerHull(1);
    LetShowAsCoefs(false);
    Fill();
  }
  void TearDown() override { LetShowAsCoefs(false); }

  void Fill() { f.dispatcher.FillDataEntryTables(f.table, kEntryPropulsor); }
  std::string Value(int32_t row) { return f.table.Cell(row, 1).Text(); }
  std::string Unit(int32_t row) { return f.table.Cell(row, 2).Text(); }
  std::string Caption(int32_t row) { return f.table.Cell(row, 0).Text(); }
  // 0 editable, 1 dimmed, 2 read-only, as the colours show it.
  int32_t Style(int32_t row) {
    const DataTableTheme& theme = CurrentDataTableTheme();
    if (f.table.Cell(row, 1).BackColor() == theme.editableBackColor) return 0;
    return f.table.Cell(row, 0).ForeColor() == theme.lockedTextColor ? 1 : 2;
  }
  void Choose(int32_t row, int32_t index) {
    f.table.CurCell().LetRow(row);
    f.table.CurCell().LetColumn(1);
    f.table.UserSelectListItem(index);
  }
  void Button(int32_t row) {
    f.table.CurCell().LetRow(row);
    f.table.CurCell().LetColumn(1);
    f.table.UserClickCellButton();
  }
  clsMVPropulsion& propulsion() { return *f.objects().propulsion; }
  clsMVPropeller& propeller() { return *f.objects().propeller; }
  clsMVPropellerSeries& series() { return *f.objects().propellerSeries; }
  std::vector<test::RecordedWarning>& warnings() { return f.services.messages.warnings; }
  std::vector<test::RecordedMessage>& messages() { return f.services.messages.messages; }

  EntryFixture f;
  PropulsorEntryTable module{f.dispatcher};
};

TEST_F(PropulsorTableTest, LayoutGroupsAndPictures) {
  EXPECT_EQ(f.shell.caption, "Edit: Propulsor");
  EXPECT_EQ(f.table.HelpContextID(), 1157);
  EXPECT_EQ(f.table.RowCount(), 32);
  EXPECT_EQ(f.table.CurCell().Row(), 1);
  EXPECT_EQ(f.table.CurCell().Column(), 1);
  EXPECT_EQ(Caption(0), "Propulsor");
  EXPECT_EQ(Caption(12), "Engine/gear");
  EXPECT_EQ(Caption(19), "Propeller options");
  EXPECT_EQ(Caption(1), "  Count:");
  EXPECT_EQ(Caption(6), "    Reference prop:");
  EXPECT_EQ(Caption(21), "    Shaft angle to WL:");

  // A heading picture another table left on row 31 goes with the rebuild.
  f.table.Cell(31, 0).LetPicture(kEntryHeadingPicture);
  module.Fill(f.table);
  for (int32_t r = 0; r < 32; ++r)
    for (int32_t c = 0; c < 3; ++c) {
      const bool heading = r == 0 || r == 12 || r == 19;
      EXPECT_EQ(f.table.Cell(r, c).Picture(), heading ? kEntryHeadingPicture : kNoPicture) << r << "," << c;
      if (c == 0) {
        EXPECT_EQ(f.table.Cell(r, c).Bold(), heading) << r;
      }
    }

  // Another entry kind current: the fill leaves the grid alone.
  f.dispatcher.FillDataEntryTables(f.table, kEntryMargin);
  const int32_t rows = f.table.RowCount();
  module.Fill(f.table);
  EXPECT_EQ(f.table.RowCount(), rows);
}

TEST_F(PropulsorTableTest, NoPropulsorLeavesOnlyTheCount) {
  f.objects().hull->LetHullConfigType(1);
  propulsion().LetPropulsorCountPerHull(0);
  Fill();
  EXPECT_EQ(Value(0), "(per demi-hull)");
  EXPECT_EQ(Style(1), 0);
  EXPECT_EQ(f.table.Cell(1, 1).Choices(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  for (int32_t r = 2; r < 32; ++r) {
    if (r == 12 || r == 19) continue;
    EXPECT_EQ(Style(r), 1) << r;
    EXPECT_EQ(Value(r), "") << r;
    EXPECT_EQ(f.table.Cell(r, 1).ChoiceList(), "") << r;
  }
  for (const auto& [count, shown] : {std::pair<int16_t, const char*>{5, "5"}, {6, "6"}, {7, ""}}) {
    propulsion().LetPropulsorCountPerHull(count);
    module.FillPropulsorSelectionRow(f.table, 1);
    EXPECT_EQ(Value(1), shown) << count;
  }
}

// Rows 3-7, 20, 24, 25 and 30 over propulsor type and series (corrections "Custom").
TEST_F(PropulsorTableTest, SelectionRowsByTypeAndSeries) {
  struct Case {
    int32_t type, series;
    std::vector<std::pair<int32_t, int32_t>> styles;  // row, style
    std::vector<std::pair<int32_t, std::string>> values;
  };
  // A reference propeller that holds a KT-KQ point: its blade count is the one shown for "KTKQ data".
  ReferencePropellerSet& reference = f.life.Open().referencePropeller;
  reference.propeller->LetBladeCount(5);
  reference.ktkq.J = {0.4};
  reference.ktkq.KT = {0.2};
  reference.ktkq.KQ = {0.03};
  const std::vector<Case> cases{
      {0, 0, {{3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 0}, {20, 0}, {24, 0}, {25, 0}, {30, 0}}, {{6, ""}, {7, "4"}}},
      {1, 3, {{3, 0}, {6, 0}, {7, 0}, {25, 1}, {30, 0}}, {{6, "None defined"}, {25, ""}}},
      {0, 5, {{25, 1}, {30, 1}}, {{25, ""}, {30, ""}}},
      {0, 8, {{20, 1}, {25, 1}, {30, 1}}, {{20, "On"}}},
      {2, 0, {{3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 1}}, {{3, ""}, {4, ""}, {5, ""}, {7, "5"}}},
      {3, 0, {{3, 1}, {6, 0}, {7, 0}, {20, 1}, {24, 1}, {25, 1}, {30, 1}},
       {{6, "None defined"}, {7, "None defined"}, {24, "Custom"}, {25, ""}}},
  };
  for (const Case& c : cases) {
    propeller().LetBladeCount(4);
    propulsion().LetPropulsorCalcType(c.type);
    series().LetSeries(c.series);
    series().LetKTKQCorrection(1);
    series().LetCavBreakdownEnabled(1);
    series().LetObliqueAngleCorrEnabled(0);
    module.RefreshPropulsorRows(f.table);
    for (const auto& [row, style] : c.styles) EXPECT_EQ(Style(row), style) << c.type << "/" << c.series << " row " << row;
    for (const auto& [row, value] : c.values) EXPECT_EQ(Value(row), value) << c.type << "/" << c.series << " row " << row;
    for (const auto& [row, style] : c.styles)
      EXPECT_EQ(f.table.Cell(row, 1).HasList(), style == 0 && !(c.type == 2 && row == 7)) << row;
  }
  // Kaplan 33: the breakdown switch is forced off; SP Series: oblique stays stored off.
  propulsion().LetPropulsorCalcType(0);
  series().LetSeries(5);
  series().LetCavBreakdownEnabled(1);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(series().CavBreakdownEnabled(), 0);
  series().LetSeries(8);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(series().ObliqueAngleCorrEnabled(), 0);
  // Kaplan Cylinder shows though the list stops at Cycloidal.
  series().LetSeries(10);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(Value(4), "Kaplan Cylinder");
  EXPECT_EQ(f.table.Cell(4, 1).Choices().size(), 10u);
  // Standard corrections: rows 25 and 30 read-only for the B Series.
  series().LetSeries(0);
  series().LetKTKQCorrection(0);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(Style(25), 2);
  EXPECT_EQ(Style(30), 2);
  // A waterjet with three impellers lists their names.
  clsMVWaterjet& jet = *f.objects().waterjet;
  jet.LetImpellerCount(3);
  for (int16_t i = 0; i < 3; ++i) jet.LetImpellerName(i, "Imp " + std::to_string(i));
  jet.LetImpellerIndex(1);
  propulsion().LetPropulsorCalcType(3);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(f.table.Cell(7, 1).Choices(), (std::vector<std::string>{"Imp 0", "Imp 1", "Imp 2"}));
  EXPECT_EQ(Value(7), "Imp 1");
  EXPECT_EQ(Caption(7), "  Impeller:");
  EXPECT_EQ(Caption(6), "    Waterjet data:");
}

// Rows 11, 22 and 26-31 over series and corrections.
TEST_F(PropulsorTableTest, NumericRowsBySeriesAndCorrections) {
  struct Case {
    int32_t series, corrections;
    int32_t s22, s26, s28, s29, s31;
    const char* v28;
    const char* v31;
  };
  series().LetObliqueAngleCorrEnabled(1);
  series().LetNozzleLengthDiameterRatio(0.5);
  propeller().LetTCRatio07R(0.05);
  for (const Case& c : {Case{0, 1, 0, 0, 0, 0, 1, "0.05", "0.50"}, Case{3, 1, 0, 0, 1, 1, 0, "", "0.50"},
                        Case{8, 1, 1, 0, 1, 1, 1, "", "0.50"}, Case{9, 1, 0, 0, 1, 1, 1, "", "0.50"},
                        Case{0, 0, 0, 2, 2, 2, 1, "Standard", "Standard"},
                        Case{5, 0, 0, 2, 1, 1, 2, "", "Standard"}}) {
    series().LetSeries(c.series);
    series().LetKTKQCorrection(c.corrections);
    module.RefreshPropulsorRows(f.table);
    const std::string at = std::to_string(c.series) + "/" + std::to_string(c.corrections);
    EXPECT_EQ(Style(22), c.s22) << at;
    EXPECT_EQ(Style(26), c.s26) << at;
    EXPECT_EQ(Style(27), c.s26) << at;
    EXPECT_EQ(Style(28), c.s28) << at;
    EXPECT_EQ(Style(29), c.s29) << at;
    EXPECT_EQ(Style(31), c.s31) << at;
    EXPECT_EQ(Value(28), c.v28) << at;
    EXPECT_EQ(Value(31), c.v31) << at;
    EXPECT_EQ(f.table.Cell(31, 1).HasButton(), c.s31 == 0) << at;
  }
  // The ratio view of row 11: 0.3 m over 1.2 m.
  f.objects().units->LetPropLengthIndex(1);
  propeller().LetDiameter(1.2, -1);
  propeller().LetHubImmersion(0.3, -1);
  LetShowAsCoefs(true);
  series().LetSeries(0);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(Value(11), "0.2500");
  EXPECT_EQ(Unit(11), "[I/D]");
  series().LetSeries(8);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(Caption(11), "  Blade tip immersion:");
  EXPECT_EQ(Value(11), "75.0");
  EXPECT_EQ(Unit(11), "[%D]");
  propeller().LetDiameter(0, -1);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(Value(10), "0");
  EXPECT_EQ(Value(11), "0");
  // A waterjet keeps row 11's last text, dimmed and without a button; 26 and 27 empty.
  propulsion().LetPropulsorCalcType(3);
  module.RefreshPropulsorRows(f.table);
  EXPECT_EQ(Value(11), "0");
  module.Fill(f.table);  // a rebuild (after a calculation) blanks nothing first
  EXPECT_EQ(Value(11), "0");
  EXPECT_EQ(Unit(11), "[%D]");
  EXPECT_EQ(Style(11), 1);
  EXPECT_FALSE(f.table.Cell(11, 1).HasButton());
  EXPECT_EQ(Value(26), "");
  EXPECT_EQ(Style(26), 1);
  EXPECT_EQ(Style(8), 2);
  EXPECT_EQ(Value(8), "Undefined");
}

// Without an engine the rating rows are dimmed and empty; the rating an
// import brought stays, whether no engine is chosen or one without a
// description.
TEST_F(PropulsorTableTest, EngineRowsWithoutAnEngineOnlyShow) {
  propulsion().LetEngineRatedRPM(1800);
  propulsion().LetEngineRatedPower(500, -1);
  for (const int32_t engineChoice : {0, 1}) {
    SCOPED_TRACE(engineChoice);
    propulsion().LetEngineFileIndex(engineChoice);
    module.Fill(f.table);
    module.RefreshPropulsorRows(f.table);
    EXPECT_EQ(Value(13), engineChoice == 0 ? propulsion().EngineFileLabel(0) : "Click to define...");
    for (const int32_t row : {14, 15}) {
      EXPECT_EQ(Value(row), "") << row;
      EXPECT_EQ(Style(row), 1) << row;
    }
    EXPECT_EQ(propulsion().EngineRatedRPM(), 1800);
    EXPECT_EQ(propulsion().EngineRatedPower(-1), 500);
  }
}

TEST_F(PropulsorTableTest, KeysByRow) {
  struct Case {
    int32_t row;
    int16_t key;
    int16_t passed;
  };
  for (const Case& c : {Case{7, '5', 0}, Case{1, 'a', 0}, Case{13, '1', 0}, Case{9, 'a', 0}, Case{9, '5', '5'},
                        Case{14, 'a', 'a'}, Case{0, 'x', 'x'}}) {
    f.table.RemoveEvents(&f.events);  // the walk would leave the locked rows
    f.table.CurCell().LetRow(c.row);
    f.table.AddEvents(&f.events);
    int16_t key = c.key;
    module.KeyPress(f.table, key);
    EXPECT_EQ(key, c.passed) << "row " << c.row;
  }
}

TEST_F(PropulsorTableTest, EndOfEditStoresByRow) {
  f.objects().units->LetPropLengthIndex(1);
  series().LetSeries(0);
  propeller().LetBladeCount(3);
  TypeInto(f.table, 8, "0.9");
  EXPECT_DOUBLE_EQ(propeller().ExpAreaRatio(), 0.9);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0].kind, WarningKind::Warning);
  EXPECT_EQ(warnings()[0].location, "Propeller EAR");
  EXPECT_EQ(warnings()[0].message, "B Series data set for 3 bladed propellers is 0.35-0.80 EAR.");
  EXPECT_EQ(Value(8), "0.9");  // the typed text stays

  struct Case {
    int32_t row;
    const char* typed;
    std::function<double()> stored;
    double expected;
  };
  const std::vector<Case> cases{
      {9, "1.2", [&] { return propeller().Diameter(-1); }, 1.2},
      {17, "2.5", [&] { return propulsion().GearRatio(); }, 2.5},
      {17, "3.5x", [&] { return propulsion().GearRatio(); }, 2.5},  // refused: kept
      {17, "abc", [&] { return propulsion().GearRatio(); }, 2.5},
      {16, ".", [&] { return propulsion().GearEfficiency(); }, 0},
      {21, "3", [&] { return propulsion().AngleShaftDeg(); }, 3},
      {29, "0.03", [&] { return propeller().BladeRoughnessMM(); }, 0.03},
      {31, "0.6", [&] { return series().NozzleLengthDiameterRatio(); }, 0.6},
  };
  for (const Case& c : cases) {
    f.table.Cell(c.row, 1).LetLocked(false);  // the handler stores whatever the row's style
    TypeInto(f.table, c.row, c.typed);
    EXPECT_DOUBLE_EQ(c.stored(), c.expected) << c.row << " " << c.typed;
  }
  // Ratio view: I/D and the SP Series' tip immersion.
  LetShowAsCoefs(true);
  module.RefreshPropulsorRows(f.table);
  TypeInto(f.table, 11, "0.25");
  EXPECT_NEAR(propeller().HubImmersion(-1), 0.3, 1e-12);
  series().LetSeries(8);
  TypeInto(f.table, 11, "75");
  EXPECT_NEAR(propeller().HubImmersion(-1), 0.3, 1e-12);
  series().LetSeries(0);
  TypeInto(f.table, 10, "1.1");
  EXPECT_NEAR(propeller().PitchMean(-1), 1.32, 1e-12);
  propeller().LetDiameter(0, -1);
  const size_t before = warnings().size();
  TypeInto(f.table, 10, "1.1");
  // Refused without a diameter, the pitch kept: its box and no P/D check.
  EXPECT_NEAR(propeller().PitchMean(-1), 1.32, 1e-12);
  ASSERT_EQ(warnings().size(), before + 1);
  EXPECT_EQ(warnings().back().kind, WarningKind::DataError);
  EXPECT_EQ(warnings().back().message, "Propeller diameter is 0: the typed P/D of 1.1 gives no Propeller mean pitch.");
  LetShowAsCoefs(false);

  // KT-KQ data: row 8 takes the reference propeller's ratio; a waterjet stores nothing.
  f.life.Open().referencePropeller.propeller->LetExpAreaRatio(0.55);
  propulsion().LetPropulsorCalcType(2);
  module.RefreshPropulsorRows(f.table);
  f.table.Cell(8, 1).LetLocked(false);
  TypeInto(f.table, 8, "0.9");
  EXPECT_DOUBLE_EQ(propeller().ExpAreaRatio(), 0.55);
  propulsion().LetPropulsorCalcType(3);
  for (int32_t row : {8, 9}) {
    f.table.Cell(row, 1).LetLocked(false);
    TypeInto(f.table, row, "7");
  }
  EXPECT_DOUBLE_EQ(propeller().Diameter(-1), 0);
  EXPECT_TRUE(f.life.NeedCalcPropulsion());
}

TEST_F(PropulsorTableTest, CommaLocale) {
  InitializeAllData("/opt/v/VarnelDesk", "VarnelDesk", NumberLocale{",", "."});
  TypeInto(f.table, 9, "1,5");
  EXPECT_DOUBLE_EQ(propeller().Diameter(-1), 1.5);
  TypeInto(f.table, 17, "1.234");
  EXPECT_DOUBLE_EQ(propulsion().GearRatio(), 1234);
  ScriptedPopup popup("Heavy duty");
  series().LetKTKQCorrection(1);
  module.RefreshPropulsorRows(f.table);
  Button(26);
  EXPECT_EQ(popup.ValueOf("Heavy duty"), "0,95");
  EXPECT_DOUBLE_EQ(series().KTMultiplier(), 0.95);
  EXPECT_EQ(Value(26), "0,95");
  InitializeAllData("/opt/v/VarnelDesk", "VarnelDesk", NumberLocale{});
}

TEST_F(PropulsorTableTest, ListChoicesAndTheirCorrections) {
  CountingWindowLink link;
  // Kaplan 19A: "7" is corrected to 4 and reported.
  series().LetSeries(3);
  module.RefreshPropulsorRows(f.table);
  Choose(7, 3);  // "5" first
  EXPECT_EQ(propeller().BladeCount(), 5);
  Choose(7, 5);  // "7"
  EXPECT_EQ(Value(7), "4");
  EXPECT_EQ(propeller().BladeCount(), 4);
  ASSERT_FALSE(warnings().empty());
  EXPECT_EQ(warnings().back().kind, WarningKind::DataError);
  EXPECT_EQ(warnings().back().message, "Kaplan 19A is limited to 3-5 blades.");
  EXPECT_EQ(warnings().back().location, "Propeller blade count");

  // B Series with 2 blades stands but is reported.
  series().LetSeries(0);
  module.RefreshPropulsorRows(f.table);
  Choose(7, 0);
  EXPECT_EQ(propeller().BladeCount(), 2);
  EXPECT_EQ(Value(7), "2");
  EXPECT_NE(warnings().back().message.find("2 bladed"), std::string::npos);

  // 6 blades, then Kaplan 33: 5 blades and scale correction "None".
  propeller().LetBladeCount(6);
  series().LetScaleCorrection(4);
  Choose(4, 5);
  EXPECT_EQ(propeller().BladeCount(), 5);
  EXPECT_EQ(series().ScaleCorrection(), 0);
  series().LetScaleCorrection(4);
  Choose(4, 1);  // Gawn AEW keeps it
  EXPECT_EQ(series().ScaleCorrection(), 4);

  // Rudder aft of skeg and two propulsors.
  f.objects().appendage->LetRudderType(2);
  Choose(1, 1);
  EXPECT_TRUE(messages().empty());
  Choose(1, 2);
  EXPECT_EQ(f.objects().appendage->RudderType(), 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].title, "Appendage Data");

  // Standard corrections reset the custom values.
  series().LetKTKQCorrection(1);
  series().LetKTMultiplier(0.95);
  module.RefreshPropulsorRows(f.table);
  Choose(24, 0);
  EXPECT_DOUBLE_EQ(series().KTMultiplier(), 1.0);
  EXPECT_DOUBLE_EQ(series().KQMultiplier(), 1.0);
  EXPECT_EQ(series().ScaleCorrection(), 4);
  EXPECT_DOUBLE_EQ(series().NozzleLengthDiameterRatio(), 0.5);
  EXPECT_EQ(series().CavBreakdownEnabled(), 0);

  // Sizing sets the shell's flag.
  f.life.SetPropulsionSizingChanged(false);
  Choose(5, 2);
  EXPECT_TRUE(f.life.PropulsionSizingChanged());
  EXPECT_EQ(f.objects().propellerSizing->PropellerSizingIdentity(), 2);

  // Rows 2 and 3 re-lay the propulsion window out; row 3 refills its parameters.
  messages().clear();
  f.objects().hull->LetHullPropulsorType(0);
  Choose(2, 3);  // waterjet data under a propeller condition
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text,
            "Warning! Propulsor type in propulsion [Waterjet data] is different than Propulsor type in condition "
            "[Propeller].");
  EXPECT_EQ(link.layouts, 1);
  EXPECT_EQ(link.paramFills, 0);
  Choose(2, 2);  // KT-KQ data never warns
  EXPECT_EQ(messages().size(), 1u);
  Choose(2, 0);
  Choose(3, 1);
  EXPECT_EQ(link.layouts, 4);
  EXPECT_EQ(link.paramFills, 1);
  link.exists = false;
  Choose(3, 0);
  EXPECT_EQ(link.layouts, 4);

  // Ducted correction only under technique "Defined".
  messages().clear();
  propulsion().LetDuctedPropCorrEnabled(0);
  Choose(4, 3);
  EXPECT_TRUE(messages().empty());
  propulsion().LetPropulsionInteractionTechnique(3);
  Choose(4, 4);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].text.find("recommended that Ducted correction [On]"), std::string::npos);
}

TEST_F(PropulsorTableTest, BadStoredLabelRaisesError9ToTheFill) {
  propulsion().LetPropulsorCalcType(7);
  f.services.errors.fallback = 5;  // go on
  Fill();
  ASSERT_FALSE(f.services.errors.errors.empty());
  EXPECT_EQ(f.services.errors.errors[0].location, P::kFillLocation);
  EXPECT_EQ(f.services.errors.errors[0].number, 9);
  // Only the failing rows are skipped: the gear ratio is still written.
  EXPECT_EQ(Caption(17), propulsion().GearRatioFieldName());
}

TEST_F(PropulsorTableTest, PresetsAndReferenceWindows) {
  ScriptedPopup popup;
  series().LetKTKQCorrection(1);
  module.RefreshPropulsorRows(f.table);
  struct Case {
    int32_t row;
    const char* label;
    std::function<double()> stored;
    double expected;
  };
  const std::vector<Case> cases{
      {26, "Heavy duty", [&] { return series().KTMultiplier(); }, 0.95},
      {27, "Commercial", [&] { return series().KQMultiplier(); }, 1.03},
      {31, "Optimized for bollard", [&] { return series().NozzleLengthDiameterRatio(); }, 0.7},
      {16, "Commercial", [&] { return propulsion().GearEfficiency(); }, 0.97},
      {18, "Multi-screw", [&] { return propulsion().ShaftEfficiency(); }, 0.98},
  };
  series().LetSeries(3);  // the nozzle row applies
  module.RefreshPropulsorRows(f.table);
  for (const Case& c : cases) {
    popup.Choose(c.label);
    Button(c.row);
    EXPECT_DOUBLE_EQ(c.stored(), c.expected) << c.label;
  }
  EXPECT_EQ(Value(26), "0.95");
  propulsion().LetPropulsorCalcType(3);
  module.RefreshPropulsorRows(f.table);
  popup.Choose("");
  f.life.SetNeedCalcPropulsion(false);
  Button(18);
  ASSERT_EQ(popup.offered.size(), 1u);
  EXPECT_EQ(popup.offered[0].Label, "Waterjet");
  EXPECT_DOUBLE_EQ(propulsion().ShaftEfficiency(), 0.98);  // cancelled
  EXPECT_TRUE(f.life.NeedCalcPropulsion());                 // still stale

  // The shaft angle through the angle reference window.
  propulsion().LetPropulsorCalcType(0);
  series().LetObliqueAngleCorrEnabled(1);
  module.RefreshPropulsorRows(f.table);
  PlayedReferences played;
  const std::shared_ptr<clsMVHull> hull = f.objects().hull;
  hull->LetAngleShaftDeg(2);
  played.ok = false;
  Button(21);
  EXPECT_EQ(played.shown, 1);
  EXPECT_DOUBLE_EQ(propulsion().AngleShaftDeg(), 2);
  played.ok = true;
  played.edit = [](DataGrid& t) { TypeInto(t, ReferenceWindowBase::kRowRefHeight, "1.5"); };
  const double wlBefore = hull->WLReferenceZHeightAboveBL();
  Button(21);
  EXPECT_EQ(f.objects().hull, hull);
  EXPECT_NE(hull->WLReferenceZHeightAboveBL(), wlBefore);
  EXPECT_DOUBLE_EQ(propulsion().AngleShaftDeg(), hull->AngleShaftDeg());
  EXPECT_DOUBLE_EQ(f.objects().appendage->AngleShaftDeg(), hull->AngleShaftDeg());
  EXPECT_EQ(Value(21), propulsion().AngleShaftDegFormatted());
  EXPECT_EQ(f.table.RowCount(), 32);

  // The added rise of run through the angle window; Cancel changes nothing.
  played.edit = nullptr;
  played.ok = false;
  propulsion().LetAngleRiseOfRunDeg(1.5);
  Button(22);
  EXPECT_DOUBLE_EQ(propulsion().AngleRiseOfRunDeg(), 1.5);
  played.ok = true;
  played.edit = [](DataGrid& t) { TypeInto(t, ReferenceWindowBase::kRowSource, "4"); };
  Button(22);
  EXPECT_NE(propulsion().AngleRiseOfRunDeg(), 1.5);
  EXPECT_EQ(Value(22), propulsion().AngleRiseOfRunDegFormatted());

  // Hub immersion through the vertical window.
  played.edit = nullptr;
  propeller().LetHubImmersion(0.5, -1);
  Button(11);
  EXPECT_EQ(f.objects().hull, hull);
  EXPECT_EQ(Value(11), propeller().HubImmersionFormatted());
}

TEST_F(PropulsorTableTest, PropulsorEditsNeverClearAStaleResistance) {
  ScriptedPopup popup("Commercial");
  f.life.SetNeedCalcResistance(false);
  f.life.SetNeedCalcPropulsion(false);
  TypeInto(f.table, 17, "2");
  EXPECT_FALSE(f.life.NeedCalcResistance());
  EXPECT_TRUE(f.life.NeedCalcPropulsion());
  f.life.SetNeedCalcResistance(true);  // a hull edit before
  TypeInto(f.table, 17, "3");
  EXPECT_TRUE(f.life.NeedCalcResistance());
  Choose(20, 1);
  EXPECT_TRUE(f.life.NeedCalcResistance());
  Button(16);
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_TRUE(f.life.ProjectChanged());
}

TEST_F(PropulsorTableTest, LockFollowsColoursAndTheWalkSkipsLockedCells) {
  for (int32_t type : {0, 1, 2, 3})
    for (int32_t standard : {0, 1}) {
      propulsion().LetPropulsorCalcType(type);
      series().LetKTKQCorrection(standard);
      Fill();
      ExpectLockFollowsColours(f.table);
      // Walk down the value column: every stop is an editable cell.
      f.table.CurCell().LetRow(1);
      for (int i = 0; i < 40; ++i) {
        const int32_t row = f.table.CurCell().Row();
        EXPECT_FALSE(f.table.Cell(row, f.table.CurCell().Column()).Locked()) << type << " row " << row;
        f.table.UserKeyDown(0x28);  // down
        if (f.table.CurCell().Row() == row) break;
      }
    }
}

TEST_F(PropulsorTableTest, EngineRowOpensTheEditorOncePerChoice) {
  FakePresenter presenter;
  CountingWindowLink link;
  Choose(13, 1);
  EXPECT_EQ(presenter.engineShown, 1);  // cancelled
  EXPECT_EQ(link.layouts, 1);
  EXPECT_EQ(propulsion().EngineFileIndex(), 1);
  Choose(13, 1);  // the same item again
  EXPECT_EQ(presenter.engineShown, 2);
  f.table.CurCell().LetRow(14);
  f.table.CurCell().LetRow(13);  // entering runs nothing
  EXPECT_EQ(presenter.engineShown, 2);

  // OK: the copy's data in kW, the project in hp.
  f.objects().units->LetPowerIndex(0);
  const std::shared_ptr<clsMVUnits> units = f.objects().units;
  presenter.engineEdit = [](clsMVEngine& engine) {
    engine.Units()->LetPowerIndex(1);
    engine.LetDescription("Test engine");
    engine.LetMaxRatedPower(1000, -1);
    engine.LetMaxRatedRPM(1800);
    engine.Units()->LetUnitsFormReturn(1);
  };
  Choose(13, 0);
  Choose(13, 1);
  EXPECT_EQ(presenter.engineShown, 3);
  EXPECT_NEAR(propulsion().EngineRatedPower(-1), 1341.02, 0.01);
  EXPECT_DOUBLE_EQ(propulsion().EngineRatedRPM(), 1800);
  EXPECT_EQ(f.objects().units, units);
  EXPECT_EQ(f.objects().engine->Units(), units);
  EXPECT_EQ(Value(13), "Test engine");
  EXPECT_EQ(Value(14), "1800");
  EXPECT_EQ(Style(14), 2);
}

TEST_F(PropulsorTableTest, RowSixDefinesKTKQPoints) {
  FakePresenter presenter;
  propulsion().LetPropulsorCalcType(1);
  module.RefreshPropulsorRows(f.table);
  presenter.ktkq = [](KTKQDataWindow& w) {
    w.dtbProperties.Cell(KTKQDataWindow::kRowDescription, 1).LetText("Model 4119");
    w.dtbProperties.Cell(KTKQDataWindow::kRowPitchRatio, 1).LetText("1.1");
    w.dtbProperties.Cell(KTKQDataWindow::kRowAreaRatio, 1).LetText("0.6");
    w.dtbPoints.CurCell().LetRow(0);
    w.dtbPoints.CurCell().LetColumn(0);
    w.PastePoints("0.8\t0.20\t0.030\r\n0.2\t0.45\t0.060\r\n0.5\t0.33\t0.045\r\n");
    EXPECT_TRUE(w.OK());
  };
  Choose(6, 1);
  EXPECT_EQ(presenter.ktkqShown, 1);
  const KTKQData& data = f.life.Open().referencePropeller.ktkq;
  EXPECT_EQ(data.J, (std::vector<double>{0.2, 0.5, 0.8}));
  EXPECT_EQ(data.KT, (std::vector<double>{0.45, 0.33, 0.20}));
  EXPECT_DOUBLE_EQ(data.pitchRatio, 1.1);
  EXPECT_EQ(Value(6), "Model 4119");
  ASSERT_TRUE(CurrentUserKTKQData());
  EXPECT_EQ(CurrentUserKTKQData()->J, data.J);
  EXPECT_DOUBLE_EQ(CurrentUserKTKQData()->areaRatio, 0.6);
  Choose(6, 0);
  EXPECT_FALSE(CurrentUserKTKQData());  // none while the index is 0
  presenter.ktkq = nullptr;              // chosen again, cancelled: the data stay
  Choose(6, 1);
  EXPECT_EQ(presenter.ktkqShown, 2);
  EXPECT_TRUE(CurrentUserKTKQData());
}

// A waterjet file whose kW values horsepower cannot hold (1.5e308 kW): the
// rated power, a performance point's power and an impeller's power read as
// 0 and one data warning names each with its block and tag; the project
// then converts to horsepower and back with no error window.
TEST_F(PropulsorTableTest, AWaterjetFileValueNoUnitCanHoldIsNamed) {
  FakePresenter presenter;
  test::TempDir dir;
  presenter.waterjetFile = (dir.path() / "huge.wjt").string();
  std::ofstream(presenter.waterjetFile)
      << "[Varnel]\nDescription=Huge\n[JetUnits]\nSpeed=Knot\nPower=Kilowatt\nForce=kiloNewton\n"
         "PropLength=Meter\nSpeedDecimal=1\nForceDecimal=1\nPowerDecimal=0\nPropLengthDecimal=3\n"
         "[JetLib]\nImpDiam=0.5\nMaxPower=1.5E+308\nMaxRevs=2100\nThrustAngle=5\nJetLCE=1.2\nJetVCE=0.4\n"
         "[JetPerf]\nPerfCount=2\nPerfPoint1=5,100,10,0\nPerfPoint2=7,1.5E+308,20,0\n"
         "[JetImpeller]\nSpeedCorr=On\nImpellerCount=1\nImpeller1=Standard,30,1.5E+308,2100,31.5,390,2050\n";
  clsMVUnits& units = *f.objects().units;
  units.LetPowerIndex(1);  // kW
  propulsion().LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  module.RefreshPropulsorRows(f.table);
  Choose(6, 1);
  ASSERT_EQ(presenter.fileDialogs, 1);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0].message,
            "These values were read as 0:\r\n"
            "JetLib \"MaxPower\" [Float: too large for its units: 1.5E+308]\r\n"
            "JetPerf \"PerfPoint2\" [FloatArray: too large for its units: 1.5E+308]\r\n"
            "JetImpeller \"Impeller1\" [FloatArray: too large for its units: 1.5E+308]");
  const clsMVWaterjet& jet = *f.objects().waterjet;
  EXPECT_EQ(jet.Description(), "Huge");
  EXPECT_EQ(jet.MaxRatedPower(), 0);
  EXPECT_EQ(jet.ImpellerPower(0), 0);
  EXPECT_EQ(jet.ImpellerCorrectedPower(0), 390);
  ASSERT_EQ(jet.PowerSeriesCount(), 2);
  EXPECT_EQ(jet.Power(0), 100);  // the series from the highest power down
  EXPECT_EQ(jet.Power(1), 0);

  for (int32_t power : {0, 1}) {  // hp, then kW
    const auto previous = units.CopyClass();
    units.LetPowerIndex(power);
    ConvertProjectToUnits(f.objects(), *previous);
  }
  EXPECT_EQ(jet.Power(1), 0);
  EXPECT_NEAR(jet.Power(0), 100, 1e-9);
  EXPECT_TRUE(f.services.errors.errors.empty());
}

// The waterjet file of the test data with `from` replaced by `to`, in `dir`.
std::string LegacyWaterjetFile(const test::TempDir& dir, const std::string& from, const std::string& to) {
  std::ifstream in(std::string(VARNEL_TEST_DATA_DIR) + "/model/LegacyWaterjet.wjt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  const std::string path = (dir.path() / "hostile.wjt").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A waterjet file value its field cannot hold (no finite number, beyond a
// double, a count beyond 16 bits) reads as 0 and the data warning names it
// with its block and key; the rest of its block is read and the file is
// taken. A point count read as 0 leaves no point to read: the file is not
// used and the project's waterjet stays as it was.
TEST_F(PropulsorTableTest, WaterjetFileValuesItsFieldsCannotHoldReadAsZeroAndAreNamed) {
  FakePresenter presenter;
  test::TempDir dir;
  f.objects().units->LetPowerIndex(1);  // kW, as the file
  propulsion().LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  module.RefreshPropulsorRows(f.table);
  const struct {
    const char* from;
    const char* to;
    const char* line;
    bool used;
    double (*zero)(const clsMVWaterjet&);
  } cases[] = {
      {"ImpDiam=0.5", "ImpDiam=inf", "JetLib \"ImpDiam\" [Float: not a number: inf]", true,
       [](const clsMVWaterjet& j) { return j.ImpellerDiameter(); }},
      {"ImpDiam=0.5", "ImpDiam=-inf", "JetLib \"ImpDiam\" [Float: not a number: -inf]", true,
       [](const clsMVWaterjet& j) { return j.ImpellerDiameter(); }},
      {"ImpDiam=0.5", "ImpDiam=nan", "JetLib \"ImpDiam\" [Float: not a number: nan]", true,
       [](const clsMVWaterjet& j) { return j.ImpellerDiameter(); }},
      {"ImpDiam=0.5", "ImpDiam=1e309", "JetLib \"ImpDiam\" [Float: out of range: 1e309]", true,
       [](const clsMVWaterjet& j) { return j.ImpellerDiameter(); }},
      {"PerfPoint2=7,200", "PerfPoint2=7,1e309", "JetPerf \"PerfPoint2\" [FloatArray: out of range: 1e309]",
       true, [](const clsMVWaterjet& j) { return j.Power(3); }},  // a series of its own, the last
      {"ImpellerCount=2", "ImpellerCount=2147483648",
       "JetImpeller \"ImpellerCount\" [Integer: out of range: 2147483648]", true,
       [](const clsMVWaterjet& j) { return static_cast<double>(j.ImpellerCount()); }},
      {"PerfCount=5", "PerfCount=2147483648", "JetPerf \"PerfCount\" [Integer: out of range: 2147483648]",
       false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    clsMVWaterjet& jet = *f.objects().waterjet;
    jet.LetDescription("Old jet");
    jet.LetMaxRatedRPM(1000);
    presenter.waterjetFile = LegacyWaterjetFile(dir, c.from, c.to);
    warnings().clear();
    messages().clear();
    Choose(6, 1);
    EXPECT_TRUE(f.services.errors.errors.empty());
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0].message, std::string("These values were read as 0:\r\n") + c.line);
    if (!c.used) {
      ASSERT_EQ(messages().size(), 1u);
      EXPECT_NE(messages()[0].text.find("was not used"), std::string::npos);
      EXPECT_EQ(jet.Description(), "Old jet");
      EXPECT_EQ(jet.MaxRatedRPM(), 1000);
      continue;
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(c.zero(jet), 0);
    EXPECT_EQ(jet.Description(), "Sample jet");
    EXPECT_NEAR(jet.MaxRatedPower(), 400, 1e-9);  // the rest of the block
    EXPECT_EQ(jet.MaxRatedRPM(), 2100);
    EXPECT_EQ(jet.ShaftAngleDeg(), 5);
    EXPECT_GE(jet.PowerSeriesCount(), 3);
    EXPECT_EQ(jet.SpeedCorrection(), 1);
  }
}

// A waterjet file whose reading a run-time error stops (an impeller line of
// more fields than the reader takes) is not used, whether the answer in the
// error window is go on or leave: the project's waterjet stays as it was and
// the message says so.
TEST_F(PropulsorTableTest, AWaterjetFileWhoseReadingStopsIsNotUsed) {
  FakePresenter presenter;
  test::TempDir dir;
  propulsion().LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  module.RefreshPropulsorRows(f.table);
  std::string flood = "Impeller1=Standard";
  for (int i = 0; i < 40000; ++i) flood += ",1";
  presenter.waterjetFile = LegacyWaterjetFile(dir, "Impeller1=Standard", flood);
  for (const int16_t answer : {kHandlerContinue, int16_t{0}}) {
    SCOPED_TRACE(answer);
    clsMVWaterjet& jet = *f.objects().waterjet;
    const int16_t seriesBefore = jet.PowerSeriesCount();
    jet.LetDescription("Old jet");
    jet.LetMaxRatedRPM(1000);
    f.services.errors.errors.clear();
    f.services.errors.fallback = answer;
    messages().clear();
    Choose(6, 1);
    ASSERT_EQ(f.services.errors.errors.size(), 1u);
    EXPECT_EQ(f.services.errors.errors[0].location.rfind("Reading [JetImpeller] block", 0), 0u);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].text.find("was not used"), std::string::npos);
    EXPECT_EQ(jet.Description(), "Old jet");
    EXPECT_EQ(jet.MaxRatedRPM(), 1000);
    EXPECT_EQ(jet.PowerSeriesCount(), seriesBefore);
  }
}

TEST_F(PropulsorTableTest, KTKQWindowRefusals) {
  struct Case {
    const char* block;
    const char* message;
  };
  for (const Case& c : {Case{"0.2\t0.4\t0.05\n0.2\t0.3\t0.04\n", "Row 2"}, Case{"0.2\t0.4\n0.5\t0.3\t0.04\n", "Row 1"},
                        Case{"0.2\t0.4\t0.05\n", "two points"},
                        Case{"0.2\t0.4\t0.05\t0.01\n0.5\t0.3\t0.04\n", "Row 2"}}) {
    KTKQDataWindow w;
    w.Load(f.life.Open().referencePropeller);
    w.dtbPoints.CurCell().LetRow(0);
    w.dtbPoints.CurCell().LetColumn(0);
    w.PastePoints(c.block);
    messages().clear();
    EXPECT_FALSE(w.OK()) << c.block;
    EXPECT_EQ(w.Result(), KTKQDataWindow::kCancel);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].text.find(c.message), std::string::npos) << messages()[0].text;
  }
}

}  // namespace
}  // namespace varnel
