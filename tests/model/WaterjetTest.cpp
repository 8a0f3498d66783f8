#include <gtest/gtest.h>

#include "PropulsionTestObjects.h"
#include "core/VbError.h"
#include "model/clsMVWaterjet.h"

namespace varnel {
namespace {

TEST(Waterjet, NewObjectAndItsTestedReaders) {
  clsMVWaterjet jet;
  EXPECT_EQ(jet.ImportFilePath(), "untitled.wjet");
  EXPECT_EQ(jet.ImpellerCount(), 0);
  EXPECT_EQ(jet.PowerSeriesCount(), 0);
  EXPECT_EQ(jet.ImpellerName(0), "");
  EXPECT_EQ(jet.ImpellerSpeed(0), 0);
  EXPECT_EQ(jet.Errors(), "");  // guarded readers test nothing

  EXPECT_EQ(jet.MaxRatedRPMFormatted(), "0");
  jet.MaxRatedRPM();
  EXPECT_EQ(jet.Errors(), "\tWaterjet max rated RPM\r\n");
  jet.LetImpellerCount(1);
  jet.ImpellerSpeed(0);
  jet.ImpellerCorrectedPower(0);
  jet.ImpellerRPM(0);
  jet.ImpellerDiameterFormatted();
  EXPECT_EQ(jet.Errors(),
            "\tImpeller speed\r\n\tImpeller corrected power\r\n\tWaterjet impeller diameter\r\n");

  jet.LetImpellerRPM(0, 2100.25);
  jet.LetMaxRatedRPM(2100.25);
  EXPECT_EQ(jet.ImpellerRPMFormatted(0), "2100.25");  // the speed display format
  EXPECT_EQ(jet.MaxRatedRPMFormatted(), "2100");
  jet.LetShaftAngleDeg(1.125);
  EXPECT_EQ(jet.ShaftAngleDegFormatted(), "1.125");
  jet.LetShaftAngleDeg(1.5);
  EXPECT_EQ(jet.ShaftAngleDegFormatted(), "1.50");
  EXPECT_EQ(jet.ImpellerDiameterFieldName(), "  Impeller diameter:");
  EXPECT_EQ(jet.ImpellerDefinitionFieldName(), "  Definition:");
  EXPECT_EQ(jet.MaxRatedPowerFieldName(), "Max (rated) power:");
  EXPECT_EQ(jet.ImpellerDefinitionLabel(1), "Defined");
  EXPECT_THROW(jet.ImpellerDefinitionLabel(2), VbError);

  jet.LetSpeedCorrection(2);
  EXPECT_EQ(jet.SpeedCorrection(), 0);
  jet.LetSpeedCorrection(1);
  EXPECT_EQ(jet.SpeedCorrection(), 1);
}

TEST(Waterjet, CountsGuardReadersAndWriters) {
  clsMVWaterjet jet;
  jet.LetImpellerCount(2);
  jet.LetImpellerName(3, "Spare");
  EXPECT_EQ(jet.ImpellerName(3), "");
  jet.LetImpellerCount(4);
  EXPECT_EQ(jet.ImpellerName(3), "Spare");
  jet.LetImpellerName(12, "ignored");
  EXPECT_THROW(jet.LetImpellerName(-1, "x"), VbError);

  jet.LetImpellerCount(2);
  jet.LetImpellerCorrectedRPM(7, 1990);
  EXPECT_EQ(jet.ImpellerCorrectedRPM(7), 1990);
  EXPECT_EQ(jet.ImpellerCorrectedRPM(12), 0);

  jet.LetPower(5, -1, 300);
  EXPECT_EQ(jet.Power(5), 0);
  jet.LetPowerSeriesCount(6);
  EXPECT_EQ(jet.Power(5), 300);

  jet.LetPowerSeriesCount(1);
  jet.LetSpeed(0, 0, -1, 12);  // the series has no point yet
  EXPECT_EQ(jet.Speed(0, 0), 0);
  jet.LetCavZoneStatus(0, 7, true);  // stored whatever the point count
  jet.LetPerformanceCount(0, 8);
  EXPECT_TRUE(jet.CavZoneStatus(0, 7));
  EXPECT_EQ(jet.Speed(0, 0), 0);
  EXPECT_EQ(jet.SpeedArray(0).size(), 8u);
  EXPECT_TRUE(jet.SpeedArray(1).empty());
  jet.LetPerformanceCount(3, 2);  // beyond the series count: ignored
  EXPECT_EQ(jet.PerformanceCount(3), 0);
  jet.LetPowerSeriesCount(11);
  EXPECT_THROW(jet.Power(10), VbError);
}

// Series of the given powers, each with points of the given speeds.
clsMVWaterjet WithSeries(const std::vector<std::pair<double, std::vector<double>>>& series) {
  clsMVWaterjet jet;
  jet.LetPowerSeriesCount(static_cast<int16_t>(series.size()));
  for (int16_t s = 0; s < static_cast<int16_t>(series.size()); ++s) {
    jet.LetPower(s, -1, series[s].first);
    jet.LetPerformanceCount(s, static_cast<int16_t>(series[s].second.size()));
    for (int16_t p = 0; p < static_cast<int16_t>(series[s].second.size()); ++p) {
      jet.LetSpeed(s, p, -1, series[s].second[p]);
      jet.LetThrust(s, p, -1, 100 * s + p);
    }
  }
  return jet;
}

TEST(Waterjet, SortOrdersSeriesByPowerAndPointsBySpeed) {
  clsMVWaterjet jet = WithSeries({{500, {3, 1}}, {800, {9, 2, 5}}, {800, {4}}});
  jet.Sort();
  EXPECT_EQ(jet.Power(0), 800);
  EXPECT_EQ(jet.SpeedArray(0), (std::vector<double>{2, 5, 9}));
  EXPECT_EQ(jet.ThrustArray(0), (std::vector<double>{101, 102, 100}));
  EXPECT_EQ(jet.SpeedArray(1), (std::vector<double>{4}));  // the second 800 series
  EXPECT_EQ(jet.Power(2), 500);
  EXPECT_EQ(jet.SpeedArray(2), (std::vector<double>{1, 3}));
}

TEST(Waterjet, RemovingClosesTheGap) {
  clsMVWaterjet jet;
  jet.LetImpellerCount(3);
  for (int16_t i = 0; i < 3; ++i) jet.LetImpellerName(i, "I" + std::to_string(i));
  jet.RemoveImpeller(3);
  jet.RemoveImpeller(-1);
  EXPECT_EQ(jet.ImpellerCount(), 3);
  jet.RemoveImpeller(1);
  EXPECT_EQ(jet.ImpellerCount(), 2);
  EXPECT_EQ(jet.ImpellerName(0), "I0");
  EXPECT_EQ(jet.ImpellerName(1), "I2");
  jet.LetImpellerCount(3);
  EXPECT_EQ(jet.ImpellerName(2), "");

  clsMVWaterjet series = WithSeries({{100, {1}}, {200, {2}}, {300, {3}}});
  series.RemovePowerSeries(0);
  EXPECT_EQ(series.PowerSeriesCount(), 2);
  EXPECT_EQ(series.Power(0), 200);
  EXPECT_EQ(series.SpeedArray(1), (std::vector<double>{3}));
  series.LetPowerSeriesCount(3);
  EXPECT_EQ(series.Power(2), 0);
  clsMVWaterjet empty;
  empty.RemovePowerSeries(0);
  EXPECT_EQ(empty.PowerSeriesCount(), 0);
}

TEST(Waterjet, CopyGoesThroughTheGuardsOfTheWriters) {
  clsMVWaterjet jet = WithSeries({{100, {1, 2}}, {200, {3}}, {300, {4}}});
  jet.LetPower(5, -1, 900);
  jet.LetCavZoneStatus(0, 6, true);
  jet.LetImpellerName(8, "Spare");
  jet.LetDescription("Jet");
  jet.LetSpeedCorrection(1);
  jet.MaxRatedPower();
  auto copy = jet.CopyClass();
  EXPECT_EQ(copy->Errors(), "");
  EXPECT_NE(copy->Units(), jet.Units());
  EXPECT_EQ(copy->SpeedArray(0), (std::vector<double>{1, 2}));
  EXPECT_EQ(copy->SpeedCorrection(), 1);
  copy->LetPowerSeriesCount(6);
  copy->LetPerformanceCount(0, 7);
  EXPECT_EQ(copy->Power(5), 900);
  EXPECT_TRUE(copy->CavZoneStatus(0, 6));
  EXPECT_EQ(copy->PerformanceCount(5), 0);
  copy->LetImpellerCount(9);
  EXPECT_EQ(copy->ImpellerName(8), "Spare");
  EXPECT_EQ(copy->Description(), "Jet");
}

TEST(Waterjet, UnitChangeConvertsSpeedsPowersThrustsAndLengths) {
  test::PropulsionObjects set;
  clsMVWaterjet jet = WithSeries({{1000, {20, 30}}});
  jet.SetLinkedClasses(set.units);
  jet.LetImpellerCount(1);
  jet.LetImpellerSpeed(0, -1, 30);
  jet.LetImpellerCorrectedPower(0, -1, 900);
  jet.LetImpellerRPM(0, 2000);
  jet.LetImpellerDiameter(2);
  jet.LetZShaftAboveBottomAtTr(1);
  jet.LetMaxRatedPower(1000);
  jet.LetMaxRatedRPM(2100);
  jet.LetShaftAngleDeg(3);
  const auto before = set.units->CopyClass();
  test::MakeMetric(*set.units);
  jet.ConvertAllData(*set.units, *before);
  EXPECT_EQ(jet.ImpellerDiameter(), 0.6096);
  EXPECT_EQ(jet.ZShaftAboveBottomAtTr(), 0.3048);
  EXPECT_EQ(jet.MaxRatedPower(), 745.6998716);
  EXPECT_EQ(jet.Power(0), 745.6998716);
  EXPECT_EQ(jet.Speed(0, 1), 15.43333333);
  EXPECT_EQ(jet.Thrust(0, 1), 0.004448221615);
  EXPECT_EQ(jet.ImpellerSpeed(0), 15.43333333);
  EXPECT_EQ(jet.ImpellerCorrectedPower(0), 671.1298844);
  EXPECT_EQ(jet.ImpellerRPM(0), 2000);
  EXPECT_EQ(jet.MaxRatedRPM(), 2100);
  EXPECT_EQ(jet.ShaftAngleDeg(), 3);

  const auto metric = set.units->CopyClass();
  for (UnitQuantity q : clsMVUnits::FileOrder()) set.units->LetIndex(q, 0);
  jet.ConvertAllData(*set.units, *metric);
  for (const auto& [value, expected] :
       {std::pair{jet.ImpellerDiameter(), 2.0}, {jet.Power(0), 1000.0}, {jet.Speed(0, 0), 20.0},
        {jet.Thrust(0, 1), 1.0}, {jet.ImpellerCorrectedPower(0), 900.0}}) {
    EXPECT_TRUE(test::SameToTenDigits(value, expected)) << value << " " << expected;
  }
}

TEST(Waterjet, ClearAllDataEmptiesEverythingButTheUnits) {
  auto units = std::make_shared<clsMVUnits>();
  clsMVWaterjet jet = WithSeries({{100, {1}}});
  jet.SetLinkedClasses(units);
  jet.LetImpellerCount(1);
  jet.LetImpellerName(0, "A");
  jet.MaxRatedRPM();
  jet.ClearAllData();
  EXPECT_EQ(jet.ImportFilePath(), "");
  EXPECT_EQ(jet.PowerSeriesCount(), 0);
  jet.LetPowerSeriesCount(1);
  jet.LetImpellerCount(1);
  EXPECT_EQ(jet.Power(0, -1), 0);
  EXPECT_EQ(jet.ImpellerName(0), "");
  EXPECT_EQ(jet.Units(), units);
  EXPECT_EQ(jet.Errors(), "\tWaterjet power\r\n");
}

}  // namespace
}  // namespace varnel
