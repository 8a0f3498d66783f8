#include <gtest/gtest.h>

#include <functional>

#include "model/clsMVSpeedPerformance.h"

namespace varnel {
namespace {

std::shared_ptr<clsMVSpeedPerformance> MakeTable() {
  auto units = std::make_shared<clsMVUnits>();
  auto water = std::make_shared<clsMVWaterProperties>();
  auto table = std::make_shared<clsMVSpeedPerformance>();
  table->SetLinkedClasses(units, water);
  table->LetCount(1);
  return table;
}

struct DisplayCase {
  const char* name;
  std::function<void(clsMVSpeedPerformance&)> set;
  std::function<std::string(const clsMVSpeedPerformance&)> show;
  const char* expected;
};

using T = clsMVSpeedPerformance;

TEST(SpeedPerformanceDisplay, TextsFollowTheirPatternsAndRules) {
  const DisplayCase cases[] = {
      {"force pattern", [](T& t) { t.Units()->LetForceFormat("0.0"); t.LetDragBareHull(9.87, 0); },
       [](const T& t) { return t.DragBareHullFormatted(0); }, "9.9"},
      {"force pattern changed", [](T& t) { t.Units()->LetForceFormat("0"); t.LetDragBareHull(9.87, 0); },
       [](const T& t) { return t.DragBareHullFormatted(0); }, "10"},
      {"speed default pattern", [](T& t) { t.LetSpeed(12.3456, 0); },
       [](const T& t) { return t.SpeedFormatted(0); }, "12.35"},
      {"Reynolds exponent", [](T& t) { t.LetCoefReynoldsLength(2.5e6, 0); },
       [](const T& t) { return t.CoefReynoldsLengthFormatted(0); }, "2.50e6"},
      {"propulsor Reynolds", [](T& t) { t.LetCoefPropulsorReynolds(123456.0, 0); },
       [](const T& t) { return t.CoefPropulsorReynoldsFormatted(0); }, "1.23e5"},
      {"CT six decimals", [](T& t) { t.LetCoefDragBareHull(0.0012345678, 0); },
       [](const T& t) { return t.CoefDragBareHullFormatted(0); }, "0.001235"},
      {"Telfer five decimals", [](T& t) { t.LetCoefDragBareHullTelfer(0.0012345678, 0); },
       [](const T& t) { return t.CoefDragBareHullTelferFormatted(0); }, "0.00123"},
      {"RPM whole", [](T& t) { t.LetEngineRPM(1234.6, 0); },
       [](const T& t) { return t.EngineRPMFormatted(0); }, "1235"},
      {"KT/J2 five digits", [](T& t) { t.LetCoefPropulsorKTJ2(1.234567, 0); },
       [](const T& t) { return t.CoefPropulsorKTJ2Formatted(0); }, "1.2346"},
      {"KQ/J3 short", [](T& t) { t.LetCoefPropulsorKQJ3(1.2, 0); },
       [](const T& t) { return t.CoefPropulsorKQJ3Formatted(0); }, "1.2"},
      {"CTH large", [](T& t) { t.LetCoefPropulsorCTH(123456.7, 0); },
       [](const T& t) { return t.CoefPropulsorCTHFormatted(0); }, "123460"},
      {"CP zero", [](T&) {}, [](const T& t) { return t.CoefPropulsorCPFormatted(0); }, "0"},
      {"transport factor at 1000", [](T& t) { t.LetTransportFactor(1000.0, 0); },
       [](const T& t) { return t.TransportFactorFormatted(0); }, "1000.0"},
      {"transport factor above 1000", [](T& t) { t.LetTransportFactor(1000.0001, 0); },
       [](const T& t) { return t.TransportFactorFormatted(0); }, "---"},
      {"peak cavitation small", [](T& t) { t.LetPercentCavPeak(1.5, 0); },
       [](const T& t) { return t.PercentCavPeakFormatted(0, true); }, "---"},
      {"peak cavitation", [](T& t) { t.LetPercentCavPeak(35.0, 0); },
       [](const T& t) { return t.PercentCavPeakFormatted(0, true); }, "35.0"},
      {"average cavitation at 2",
       [](T& t) { t.LetPercentCavAverage(2.0, 0); },
       [](const T& t) { return t.PercentCavAverageFormatted(0, true); }, "2.0"},
      {"average cavitation small despite checks",
       [](T& t) {
         t.LetPercentCavAverage(1.99, 0);
         t.LetPropellerBreakdownCheck(1, 0);
         t.LetPercentCavAverageCheck(2, 0);
       },
       [](const T& t) { return t.PercentCavAverageFormatted(0, true); }, "---"},
      {"breakdown wins",
       [](T& t) {
         t.LetPercentCavAverage(10.0, 0);
         t.LetPropellerBreakdownCheck(1, 0);
         t.LetPercentCavAverageCheck(2, 0);
       },
       [](const T& t) { return t.PercentCavAverageFormatted(0, true); }, "10.0 !!!"},
      {"average cavitation failed",
       [](T& t) { t.LetPercentCavAverage(10.0, 0); t.LetPercentCavAverageCheck(2, 0); },
       [](const T& t) { return t.PercentCavAverageFormatted(0, true); }, "10.0 !!"},
      {"average cavitation without marks",
       [](T& t) {
         t.LetPercentCavAverage(10.0, 0);
         t.LetPropellerBreakdownCheck(1, 0);
       },
       [](const T& t) { return t.PercentCavAverageFormatted(0, false); }, "10.0"},
      {"area ratio failed", [](T& t) { t.LetRecommendedEAR(0.65, 0); t.LetRecommendedEARCheck(2, 0); },
       [](const T& t) { return t.RecommendedEARFormatted(0, true); }, "0.650 !!"},
      {"tip speed uncertain",
       [](T& t) { t.LetTipSpeed(150.26, 0); t.LetTipSpeedCheck(1, 0); },
       [](const T& t) { return t.TipSpeedFormatted(0, -1, true); }, "150.3 !"},
      {"tip speed in m/s keeps its pattern",
       [](T& t) { t.LetTipSpeed(150.26, 0); t.LetTipSpeedCheck(1, 0); },
       [](const T& t) { return t.TipSpeedFormatted(0, 1, true); }, "45.8 !"},
      {"missing check has no mark",
       [](T& t) { t.LetMeanBladePressure(12.34, 0); t.LetMeanBladePressureCheck(3, 0); },
       [](const T& t) { return t.MeanBladePressureFormatted(0, -1, true); }, "12.3"},
      {"face cavitation pitch failed",
       [](T& t) { t.LetMinPitchFaceCav(1.5, 0); t.LetMinPitchFaceCavCheck(2, 0); },
       [](const T& t) { return t.MinPitchFaceCavFormatted(0, -1, true); }, "1.5000 !!"},
      {"face cavitation pitch without marks",
       [](T& t) { t.LetMinPitchFaceCav(1.5, 0); t.LetMinPitchFaceCavCheck(2, 0); },
       [](const T& t) { return t.MinPitchFaceCavFormatted(0, -1, false); }, "1.5000"},
      {"distance ignores the length pattern",
       [](T& t) { t.Units()->LetLengthFormat("0.0000"); t.LetAccelDistance(12.3456, 0); },
       [](const T& t) { return t.AccelDistanceFormatted(0); }, "12.35"},
      {"keel ratio above 1",
       [](T& t) { t.LetCoefPlaningLkeelLpRatio(1.05, 0); },
       [](const T& t) { return t.CoefPlaningLkeelLpRatioFormatted(0, true); }, "1.050 !"},
      {"keel ratio, negative chine length",
       [](T& t) {
         t.LetCoefPlaningLkeelLpRatio(0.8, 0);
         t.LetLengthWettedMean(10.0, 0);
         t.LetLengthWettedKeel(25.0, 0);
       },
       [](const T& t) { return t.CoefPlaningLkeelLpRatioFormatted(0, true); }, "0.800 !"},
      {"keel ratio plausible",
       [](T& t) {
         t.LetCoefPlaningLkeelLpRatio(0.8, 0);
         t.LetLengthWettedMean(20.0, 0);
         t.LetLengthWettedKeel(25.0, 0);
       },
       [](const T& t) { return t.CoefPlaningLkeelLpRatioFormatted(0, true); }, "0.800"},
      {"keel ratio without marks",
       [](T& t) { t.LetCoefPlaningLkeelLpRatio(1.05, 0); },
       [](const T& t) { return t.CoefPlaningLkeelLpRatioFormatted(0, false); }, "1.050"},
  };
  for (const DisplayCase& c : cases) {
    auto table = MakeTable();
    c.set(*table);
    EXPECT_EQ(c.show(*table), c.expected) << c.name;
  }
}

TEST(SpeedPerformanceDisplay, SymbolsAndDescriptionsWithFlags) {
  clsMVSpeedPerformance table;  // symbols need no records or links
  const std::pair<std::string, std::string> cases[] = {
      {table.CoefReynoldsLengthSymbolDescription(false), "Reynolds number [LWL]"},
      {table.CoefReynoldsLengthSymbolDescription(true), "Reynolds number [LM] by mean planing length"},
      {table.PowerEffectiveTotalSymbolDescription(false), "Total effective power"},
      {table.PowerEffectiveTotalSymbolDescription(true), "Total vessel effective power"},
      {table.OverallPropulsiveEfficiencySymbolDescription(),
       "Overall propulsion efficiency [=PETOTAL/PSTOTAL]"},
      {table.CoefPropulsorJSymbol(), "J"},
      {table.CoefPropulsorJSymbol(true), "JH"},
      {table.CoefPropulsorKTSymbol(false), "KT"},
      {table.CoefPropulsorKTSymbol(true), "KTH"},
      {table.CoefDragBareHullViscousSymbol(), "CV"},
      {table.DynamicZGravityBelowWLSymbolDescription(), "Change in Z gravity from static value"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace varnel
