// The propulsion results table's layout, cells and design-speed emphasis,
// and the ducted correction warning.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "EntryFixture.h"
#include "ui/entry/DuctedCorrectionWarning.h"
#include "ui/entry/modModePropulsion.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

std::set<int32_t> HiddenColumns(DataGrid& table) {
  std::set<int32_t> hidden;
  for (int32_t c = 0; c < table.ColumnCount(); ++c)
    if (table.Column(c).Hidden()) hidden.insert(c);
  return hidden;
}

std::set<int32_t> Range(int32_t first, int32_t last) {
  std::set<int32_t> out;
  for (int32_t c = first; c <= last; ++c) out.insert(c);
  return out;
}

// Options under which only the default-off columns are hidden.
void SetBaseOptions(ProjectObjects& p) {
  p.ittc78Expansion->LetHullHydrodynamicType(1);
  p.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisTowing);
  p.propulsion->LetPropulsorCalcType(clsMVPropulsion::kPropellerSeries);
  p.propulsion->LetEngineFileIndex(1);
  p.engine->LetDescription("Main engine");
  p.propeller->LetPropellerType(clsMVPropeller::kFPP);
  p.propellerSeries->LetSeries(clsMVPropellerSeries::kBSeries);
  p.propulsion->LetPropulsionInteractionTechnique(0);
}

TEST(PropulsionResultsTableTest, SymbolsOfEveryCode) {
  const char* symbols[kPropulsionResultColumns] = {
      "SPEED", "FN", "FV", "FNB", "PETOTAL", "WFT", "THD", "EFFR", "RPMENG", "PBPROP", "FUEL",
      "LOADENG\r\n[%]", "EFFO", "EFFOA", "THRPROP", "DELTHR", "NETTOW", "RPMPROP", "QPROP", "PDPROP",
      "PSPROP", "PSTOTAL", "PBTOTAL", "TRANSP", "CPPITCH", "SIGMAV", "SIGMAN", "SIGMA07R", "PITCHFC",
      "TIPSPEED", "MINBAR", "PRESS", "CAVAVG\r\n[%]", "CAVMAX\r\n[%]", "J", "KT", "KQ", "KTN", "KTJ2",
      "KQJ3", "CTH", "CP", "RNPROP", "ACCEL", "TIME", "DIST", "WFT\r\nMULT", "THD\r\nMULT", "EFFR\r\nMULT"};
  for (int32_t c = 0; c < kPropulsionResultColumns; ++c) EXPECT_EQ(GetPropulsionParamSymbol(c), symbols[c]) << c;
  EXPECT_EQ(GetPropulsionParamSymbol(49), "");
  EXPECT_EQ(GetPropulsionParamSymbol(-1), "");
}

TEST(PropulsionResultsTableTest, HiddenColumnsByOption) {
  const std::set<int32_t> base{3, 24, 37, 43, 44, 45, 46, 47, 48};
  auto with = [&](std::set<int32_t> add, std::set<int32_t> remove) {
    std::set<int32_t> out = base;
    out.insert(add.begin(), add.end());
    for (int32_t c : remove) out.erase(c);
    return out;
  };
  std::set<int32_t> waterjet = Range(25, 33);
  for (int32_t c : Range(38, 42)) waterjet.insert(c);
  struct Case {
    const char* name;
    std::function<void(ProjectObjects&)> change;
    std::set<int32_t> hidden;
  };
  const std::vector<Case> cases{
      {"base", [](ProjectObjects&) {}, base},
      {"undefined hull", [](ProjectObjects& p) { p.ittc78Expansion->LetHullHydrodynamicType(0); }, with({1}, {3})},
      {"planing hull", [](ProjectObjects& p) { p.ittc78Expansion->LetHullHydrodynamicType(2); }, with({1}, {3})},
      {"free run", [](ProjectObjects& p) { p.propulsion->LetAnalysisTypeMethod(0); }, with({16}, {})},
      {"fixed rpm", [](ProjectObjects& p) { p.propulsion->LetAnalysisTypeMethod(2); }, base},
      {"acceleration", [](ProjectObjects& p) { p.propulsion->LetAnalysisTypeMethod(3); }, with({}, {43, 44, 45})},
      {"defined", [](ProjectObjects& p) { p.propulsion->LetAnalysisTypeMethod(4); }, base},
      {"waterjet", [](ProjectObjects& p) { p.propulsion->LetPropulsorCalcType(3); }, with(waterjet, {})},
      {"ktkq data", [](ProjectObjects& p) { p.propulsion->LetPropulsorCalcType(2); }, base},
      {"no engine", [](ProjectObjects& p) { p.engine->LetDescription(""); }, with({10, 11}, {})},
      {"engine data none defined", [](ProjectObjects& p) { p.propulsion->LetEngineFileIndex(0); }, with({10, 11}, {})},
      {"cpp", [](ProjectObjects& p) { p.propeller->LetPropellerType(1); }, with({}, {24})},
      {"crp", [](ProjectObjects& p) { p.propeller->LetPropellerType(2); }, base},
      {"kaplan 19A", [](ProjectObjects& p) { p.propellerSeries->LetSeries(3); }, with({}, {37})},
      {"kaplan 37 KC", [](ProjectObjects& p) { p.propellerSeries->LetSeries(7); }, with({}, {37})},
      {"kaplan cylinder", [](ProjectObjects& p) { p.propellerSeries->LetSeries(10); }, with({}, {37})},
      {"sp series", [](ProjectObjects& p) { p.propellerSeries->LetSeries(8); }, base},
      {"aligned", [](ProjectObjects& p) { p.propulsion->LetPropulsionInteractionTechnique(1); }, with({}, {46, 47, 48})},
      {"interaction defined", [](ProjectObjects& p) { p.propulsion->LetPropulsionInteractionTechnique(3); }, base},
  };
  for (const Case& c : cases) {
    EntryFixture f;
    SetBaseOptions(f.objects());
    c.change(f.objects());
    DataGrid results("dtbViewEdit", 0, kPropulsionResultColumns);
    SetupPropulsionResultsTable(results, f.objects());
    EXPECT_EQ(HiddenColumns(results), c.hidden) << c.name;
    // The layout query reports what the table shows.
    const auto layout = PropulsionResultsLayout(f.objects());
    for (int32_t col = 0; col < kPropulsionResultColumns; ++col) {
      EXPECT_EQ(layout[col].heading, results.Column(col).Heading()) << c.name << " " << col;
      EXPECT_EQ(layout[col].group, results.Column(col).Group()) << c.name << " " << col;
      EXPECT_EQ(layout[col].hidden.value_or(false), results.Column(col).Hidden()) << c.name << " " << col;
    }
  }
}

TEST(PropulsionResultsTableTest, ColumnsComeBackWhenTheirConditionClears) {
  EntryFixture f;
  SetBaseOptions(f.objects());
  DataGrid results("dtbViewEdit", 0, kPropulsionResultColumns);
  results.Column(2).LetHidden(true);  // a column without a condition is left alone
  f.objects().propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  SetupPropulsionResultsTable(results, f.objects());
  EXPECT_EQ(HiddenColumns(results).size(), 9u + 14u + 1u);
  f.objects().propulsion->LetPropulsorCalcType(clsMVPropulsion::kPropellerSeries);
  SetupPropulsionResultsTable(results, f.objects());
  EXPECT_EQ(HiddenColumns(results), (std::set<int32_t>{2, 3, 24, 37, 43, 44, 45, 46, 47, 48}));
}

TEST(PropulsionResultsTableTest, HeadingsAndGroups) {
  EntryFixture f;
  DataGrid results("dtbViewEdit", 0, kPropulsionResultColumns);
  SetupPropulsionResultsTable(results, f.objects());
  EXPECT_EQ(results.Column(0).Heading(), "SPEED\r\n[kt]");
  EXPECT_EQ(results.Column(8).Heading(), "RPMENG\r\n[RPM]");
  EXPECT_EQ(results.Column(11).Heading(), "LOADENG\r\n[%]");
  EXPECT_EQ(results.Column(43).Heading(), "ACCEL\r\n[Gs]");
  EXPECT_EQ(results.Column(44).Heading(), "TIME\r\n[sec]");
  EXPECT_EQ(results.Column(5).Heading(), "WFT");
  const clsMVUnits& units = *f.objects().units;
  EXPECT_EQ(results.Column(18).Heading(), "QPROP\r\n[" + units.GetUnitTorqueLabel() + "]");
  EXPECT_EQ(results.Column(29).Heading(), "TIPSPEED\r\n[" + units.GetUnitTipSpeedLabel() + "]");
  EXPECT_EQ(results.Column(45).Heading(), "DIST\r\n[" + units.GetUnitLengthLabel() + "]");
  // Another speed unit changes column 0 and leaves the RPM heading alone.
  f.objects().units->LetIndex(UnitQuantity::Speed, 1);
  SetupPropulsionResultsTable(results, f.objects());
  EXPECT_EQ(results.Column(0).Heading(), "SPEED\r\n[" + units.GetUnitSpeedLabel() + "]");
  EXPECT_NE(units.GetUnitSpeedLabel(), "kt");
  EXPECT_EQ(results.Column(8).Heading(), "RPMENG\r\n[RPM]");

  const std::vector<std::pair<int32_t, const char*>> groups{
      {0, "SPEED COEFS"}, {3, "SPEED COEFS"}, {4, "HULL-PROPULSOR"}, {7, "HULL-PROPULSOR"}, {8, "ENGINE"},
      {11, "ENGINE"}, {12, "EFFICIENCY"}, {13, "EFFICIENCY"}, {14, "THRUST"}, {15, "THRUST"}, {16, "TOWPULL"},
      {17, "POWER DELIVERY"}, {24, "POWER DELIVERY"}, {25, "CAVITATION"}, {33, "CAVITATION"},
      {34, "PROPULSOR COEFS"}, {42, "PROPULSOR COEFS"}, {43, "ACCELERATION"}, {45, "ACCELERATION"},
      {46, "OTHER"}, {48, "OTHER"}};
  for (const auto& [column, group] : groups) EXPECT_EQ(results.Column(column).Group(), group) << column;
}

TEST(PropulsionResultsTableTest, FillRowsAndDesignSpeed) {
  EntryFixture f;
  clsMVSpeedPerformance& sp = *f.objects().speedPerformance;
  DataGrid results("dtbViewEdit", 0, kPropulsionResultColumns);
  sp.LetCount(0);
  FillPropulsionResultsTable(results, f.objects());  // no speeds: one zero row
  EXPECT_EQ(results.RowCount(), 1);
  EXPECT_EQ(sp.count(), 1);
  EXPECT_EQ(results.Cell(0, 5).Text(), "0.0000");

  sp.LetCount(3);
  for (int16_t i = 0; i < 3; ++i) sp.LetSpeed(10 + i, i);
  sp.LetDesignSpeedIndex(1);
  FillPropulsionResultsTable(results, f.objects());
  ASSERT_EQ(results.RowCount(), 3);
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < kPropulsionResultColumns; ++c)
      EXPECT_EQ(results.Cell(r, c).Bold(), r == 1 && c == 0) << r << "," << c;
  EXPECT_EQ(results.CurCell().Row(), 1);
  EXPECT_EQ(results.Cell(2, 0).Text(), sp.SpeedFormatted(2));

  // An index outside the list names the nearest speed: a list of speeds
  // always has a design speed.
  for (const int16_t given : {int16_t{-1}, int16_t{7}}) {
    results.CurCell().LetRow(1);
    sp.LetDesignSpeedIndex(given);
    FillPropulsionResultsTable(results, f.objects());
    const int32_t design = given < 0 ? 0 : 2;
    EXPECT_EQ(results.CurCell().Row(), design) << given;
    for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(results.Cell(r, 0).Bold(), r == design) << given << " " << r;
  }
}

TEST(PropulsionResultsTableTest, CellTextsAndMarks) {
  EntryFixture f;
  clsMVSpeedPerformance& sp = *f.objects().speedPerformance;
  sp.LetCount(3);
  // Speeds with their drags and an operating point computed there.
  for (int16_t i = 0; i < 3; ++i) sp.LetDragBareHull(1, i), sp.LetDragTotal(1, i), sp.LetPowerBrakePerProp(100, i);
  f.objects().propulsion->LetEngineFileIndex(1);  // a project with an engine
  f.objects().engine->LetDescription("Main engine");
  sp.LetDesignSpeedIndex(0);
  // Speed 0: negative fuel rate, little cavitation, high transport factor,
  // an indicated breakdown over a passed check, a failed tip speed.
  sp.LetFuelRatePerEngine(-5, 0);
  sp.LetPercentCavAverage(1.9, 0);
  sp.LetPercentCavPeak(1.5, 0);
  sp.LetTransportFactor(1000.5, 0);
  sp.LetPropellerBreakdownCheck(1, 0);
  sp.LetPercentCavAverageCheck(0, 0);
  sp.LetTipSpeed(100, 0);
  sp.LetTipSpeedCheck(2, 0);
  sp.LetRecommendedEAR(0.5, 0);
  sp.LetRecommendedEARCheck(1, 0);
  // Speed 1: zero fuel rate, cavitation at 2 percent, transport factor 1000,
  // a missing tip speed check, an indicated breakdown over an uncertain
  // average cavitation. Speed 2: a failed average cavitation check.
  sp.LetPropellerBreakdownCheck(1, 1);
  sp.LetPercentCavAverage(3, 2);
  sp.LetPercentCavAverageCheck(2, 2);
  sp.LetFuelRatePerEngine(0, 1);
  sp.LetPercentCavAverage(2, 1);
  sp.LetPercentCavAverageCheck(1, 1);
  sp.LetPercentCavPeak(2, 1);
  sp.LetTransportFactor(1000, 1);
  sp.LetTipSpeed(100, 1);
  sp.LetTipSpeedCheck(3, 1);
  DataGrid results("dtbViewEdit", 0, kPropulsionResultColumns);
  FillPropulsionResultsTable(results, f.objects());
  struct Case {
    int32_t row, column;
    std::string text;
  };
  const std::vector<Case> cases{
      {0, 10, "---"},
      {1, 10, sp.FuelRatePerEngineFormatted(1)},
      {0, 32, "---"},
      {0, 33, "---"},
      {1, 32, "2.0 !!!"},
      {2, 32, "3.0 !!"},
      {1, 33, "2.0"},
      {0, 23, "---"},
      {1, 23, "1000.0"},
      {0, 29, sp.TipSpeedFormatted(0) + " !!"},
      {1, 29, sp.TipSpeedFormatted(1)},
      {0, 30, "0.500 !"},
  };
  for (const Case& c : cases) EXPECT_EQ(results.Cell(c.row, c.column).Text(), c.text) << c.row << "," << c.column;
  EXPECT_NE(results.Cell(1, 10).Text(), "---");
}

// A negative fuel rate shows "---" in every locale, also one that its
// format shows as "-0,4" under a comma locale.
TEST(PropulsionResultsTableTest, NegativeFuelRateIsNoValueUnderACommaLocale) {
  EntryFixture f;
  InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{",", "."});
  clsMVSpeedPerformance& sp = *f.objects().speedPerformance;
  sp.LetCount(3);
  // Speeds with their drags and an operating point computed there.
  for (int16_t i = 0; i < 3; ++i) sp.LetDragBareHull(1, i), sp.LetDragTotal(1, i), sp.LetPowerBrakePerProp(100, i);
  f.objects().propulsion->LetEngineFileIndex(1);  // a project with an engine
  f.objects().engine->LetDescription("Main engine");
  sp.LetFuelRatePerEngine(-0.4, 0);
  sp.LetFuelRatePerEngine(-1234.5, 1);
  sp.LetFuelRatePerEngine(0.4, 2);
  DataGrid results("dtbViewEdit", 0, kPropulsionResultColumns);
  FillPropulsionResultsTable(results, f.objects());
  EXPECT_EQ(results.Cell(0, 10).Text(), "---");
  EXPECT_EQ(results.Cell(1, 10).Text(), "---");
  EXPECT_EQ(results.Cell(2, 10).Text(), sp.FuelRatePerEngineFormatted(2));
  EXPECT_NE(results.Cell(2, 10).Text(), "---");
  InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
}

TEST(DuctedCorrectionWarningTest, WarnsOnlyOnAMismatchUnderDefinedInteraction) {
  struct Case {
    int32_t technique, calcType, series, correction;
    std::string text;  // "" for no box
  };
  const std::string seriesOff =
      "Warning! Propulsor series [B Series] is selected with Ducted correction [On]. "
      "It is recommended that Ducted correction [Off] for this series.";
  const std::string waterjetOn =
      "Warning! Propulsor type [Waterjet data] is selected with Ducted correction [On]. "
      "It is recommended that Ducted correction [Off] for this propulsor type.";
  const std::vector<Case> cases{
      {3, 0, 0, 1, seriesOff},
      {3, 0, 0, 0, ""},
      {0, 0, 0, 1, ""},  // not "Defined": no check
      {1, 3, 0, 1, ""},
      {3, 0, 3, 1, ""},
      {3, 0, 10, 1, ""},
      {3, 0, 8, 0, ""},
      {3, 3, 0, 1, waterjetOn},
      {3, 3, 3, 0, ""},
      {3, 1, 0, 1, ""},
      {3, 2, 3, 0, ""},
  };
  for (const Case& c : cases) {
    EntryFixture f;
    clsMVPropulsion& propulsion = *f.objects().propulsion;
    clsMVPropellerSeries& series = *f.objects().propellerSeries;
    propulsion.LetPropulsionInteractionTechnique(c.technique);
    propulsion.LetPropulsorCalcType(c.calcType);
    propulsion.LetDuctedPropCorrEnabled(c.correction);
    series.LetSeries(c.series);
    WarnDuctedCorrectionMismatch(propulsion, series);
    auto& boxes = f.services.messages.messages;
    if (c.text.empty()) {
      EXPECT_TRUE(boxes.empty()) << c.calcType << "/" << c.series;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Warning!");
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(propulsion.DuctedPropCorrEnabled(), c.correction);
  }
  // A Kaplan series without the correction is told to turn it on.
  EntryFixture f;
  f.objects().propulsion->LetPropulsionInteractionTechnique(3);
  f.objects().propellerSeries->LetSeries(clsMVPropellerSeries::kKaplan19A);
  f.objects().propulsion->LetDuctedPropCorrEnabled(0);
  WarnDuctedCorrectionMismatch(*f.objects().propulsion, *f.objects().propellerSeries);
  ASSERT_EQ(f.services.messages.messages.size(), 1u);
  EXPECT_NE(f.services.messages.messages[0].text.find("recommended that Ducted correction [On] for this series"),
            std::string::npos);
}

}  // namespace
}  // namespace varnel
