#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/VbError.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {
namespace {

constexpr UnitQuantity kConverted[] = {
    UnitQuantity::Speed,    UnitQuantity::TipSpeed, UnitQuantity::Force,
    UnitQuantity::Power,    UnitQuantity::Length,   UnitQuantity::Pressure,
    UnitQuantity::FuelRate, UnitQuantity::PropLength, UnitQuantity::Torque};

void SetMetric(clsMVUnits& units) {
  for (const UnitQuantity q : kConverted) units.LetIndex(q, q == UnitQuantity::Speed ? 2 : 1);
}

std::shared_ptr<clsMVSpeedPerformance> FilledTable(std::shared_ptr<clsMVUnits> units) {
  auto table = std::make_shared<clsMVSpeedPerformance>();
  table->SetLinkedClasses(std::move(units), std::make_shared<clsMVWaterProperties>());
  table->LetCount(3);
  for (int16_t i = 0; i < 3; ++i) {
    SpeedPerformanceRecord record;
    int k = 0;
    for (const ResultItem* item : clsMVSpeedPerformance::NumberItems()) {
      record.*item->field = (i + 1.3579246801 + k) * std::pow(10.0, k % 5 - 1);
      ++k;
    }
    record.TipSpeedCheck = 2;
    record.PlaningDynamicStability = 3;
    record.ParameterTest = "kept";
    table->LetRecord(record, i);
  }
  return table;
}

TEST(SpeedPerformanceConversion, ExactlyTheDimensionalResultsHaveAUnit) {
  const std::vector<std::string> dimensional{
      "Speed", "TipSpeed", "DragBareHullResiduary", "DragBareHullIndividual", "DragBareHull",
      "DragAppendages", "DragWind", "DragEquilibriumPlaning", "DragSeas", "DragChannel",
      "DragMargin", "DragTotal", "PropulsorThrust", "TotalDeliveredThrust", "TotalNetTowpull",
      "PowerEffectiveBareHull", "PowerEffectiveTotal", "PowerBrakePerProp", "PowerShaftPerProp",
      "PowerDeliveredPerProp", "PowerBrakeTotal", "PowerShaftTotal", "EffectiveChineBeam",
      "LengthWettedKeel", "LengthWettedMean", "AccelDistance", "DynamicZGravityBelowWL",
      "PressureAverageBottom", "MeanBladePressure", "FuelRatePerEngine", "CPMeanPitch",
      "MinPitchFaceCav", "PropulsorTorque"};
  std::vector<std::string> withUnit;
  for (const ResultItem* item : clsMVSpeedPerformance::NumberItems()) {
    if (item->dim != Dim::None) withUnit.emplace_back(item->key);
  }
  std::vector<std::string> expected = dimensional;
  std::sort(expected.begin(), expected.end());
  std::sort(withUnit.begin(), withUnit.end());
  EXPECT_EQ(withUnit, expected);
}

TEST(SpeedPerformanceConversion, ImperialToMetricAndBackRestoresEveryValue) {
  auto units = std::make_shared<clsMVUnits>();
  units->LetSigDigits(10);
  auto table = FilledTable(units);
  const auto original = table->CopyClass();

  const auto imperial = units->CopyClass();
  SetMetric(*units);
  table->ConvertAllData(*units, *imperial);

  const struct {
    const char* name;
    std::function<double(const clsMVSpeedPerformance&)> read;
    double factor;
  } checks[] = {
      {"speed kt to m/s", [](const auto& t) { return t.Speed(1); }, 1852.0 / 3600.0},
      {"tip speed ft/s to m/s", [](const auto& t) { return t.TipSpeed(1); }, 0.3048},
      {"force lbf to N", [](const auto& t) { return t.DragTotal(1); }, 4.4482216152605},
      {"power hp to kW", [](const auto& t) { return t.PowerShaftTotal(1); }, 0.745699871582},
      {"length ft to m", [](const auto& t) { return t.AccelDistance(1); }, 0.3048},
      {"prop length ft to m", [](const auto& t) { return t.CPMeanPitch(1); }, 0.3048},
      {"torque", [](const auto& t) { return t.PropulsorTorque(1); }, 1.3558179483314},
      {"quasi-propulsive efficiency", [](const auto& t) { return t.QuasiPropulsiveEfficiency(1); }, 1.0},
      {"KT", [](const auto& t) { return t.CoefPropulsorKT(1); }, 1.0},
      {"trim", [](const auto& t) { return t.DynamicTrimDeg(1); }, 1.0},
  };
  for (const auto& c : checks) {
    const double before = c.read(*original);
    EXPECT_NEAR(c.read(*table), before * c.factor, 1e-6 * std::fabs(before)) << c.name;
  }
  EXPECT_EQ(table->CoefPropulsorKT(1), original->CoefPropulsorKT(1));

  const auto metric = units->CopyClass();
  for (const UnitQuantity q : kConverted) units->LetIndex(q, 0);
  table->ConvertAllData(*units, *metric);

  for (int16_t i = 0; i < 3; ++i) {
    for (const ResultItem* item : clsMVSpeedPerformance::NumberItems()) {
      const double before = original->Record(i).*item->field;
      EXPECT_NEAR(table->Record(i).*item->field, before, 1e-9 * std::fabs(before)) << item->key;
    }
    EXPECT_EQ(table->TipSpeedCheck(i), 2);
    EXPECT_EQ(table->PlaningDynamicStability(i), 3);
    EXPECT_EQ(table->ParameterTest(i), "kept");
  }
  EXPECT_EQ(table->count(), 3);
}

TEST(SpeedPerformanceConversion, UnchangedQuantitiesOnlyRound) {
  for (const int16_t digits : {int16_t{-1}, int16_t{3}}) {
    auto units = std::make_shared<clsMVUnits>();
    units->LetSigDigits(digits);
    auto table = FilledTable(units);
    table->LetDragTotal(1234.5678, 0);
    table->LetPowerShaftTotal(1000.0, 0);
    const auto before = units->CopyClass();
    units->LetPowerIndex(2);  // W
    table->ConvertAllData(*units, *before);
    EXPECT_EQ(table->DragTotal(0), digits == -1 ? 1234.5678 : 1230.0) << digits;
    EXPECT_NEAR(table->PowerShaftTotal(0), 745699.871582, digits == -1 ? 1e-6 : 500.0);
  }
}

TEST(SpeedPerformanceConversion, AFailingConversionLeavesTheTableUnchanged) {
  const std::function<void(clsMVUnits&)> breakers[] = {
      [](clsMVUnits& old) { old.LetTorqueIndex(9); },                  // no such unit
      [](clsMVUnits& old) { old.LetForceIndex(4); },                   // CUSTOM of factor 0
      [](clsMVUnits& old) { old.LetSpeedIndex(-2); },
  };
  for (const auto& breakOld : breakers) {
    auto units = std::make_shared<clsMVUnits>();
    auto table = FilledTable(units);
    const auto original = table->CopyClass();
    const auto old = units->CopyClass();
    breakOld(*old);
    SetMetric(*units);
    EXPECT_THROW(table->ConvertAllData(*units, *old), VbError);
    for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(table->Record(i), original->Record(i));

    table->LetCount(0);  // nothing to convert: the old units are not read
    EXPECT_NO_THROW(table->ConvertAllData(*units, *old));
  }
}

}  // namespace
}  // namespace varnel
