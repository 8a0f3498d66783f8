#include <gtest/gtest.h>

#include "dataobjects/clsMVWaterProperties.h"
#include "core/modMVAllData.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::shared_ptr<clsMVUnits> MetricUnits() {
  auto units = std::make_shared<clsMVUnits>();
  units->LetDensityIndex(1);
  units->LetViscosityIndex(1);
  units->LetTemperatureIndex(1);
  return units;
}

TEST(WaterProperties, StandardValuesFollowTheUnitSystemAndType) {
  clsMVWaterProperties water;
  water.SetLinkedClasses(MetricUnits());
  water.SetWaterPropertiesToStandardValues(-1);
  EXPECT_DOUBLE_EQ(water.Density(), 1026.0);
  EXPECT_DOUBLE_EQ(water.Viscosity(), 1.1892e-6);

  water.SetLinkedClasses(std::make_shared<clsMVUnits>());
  water.SetWaterPropertiesToStandardValues(clsMVWaterProperties::kBrackish);
  EXPECT_DOUBLE_EQ(water.Density(), (1.9908 + 1.9386) * 0.5);
  EXPECT_DOUBLE_EQ(water.Viscosity(), (1.2798e-5 + 1.2256e-5) * 0.5);

  water.LetWaterDefinitionIndex(clsMVWaterProperties::kCustom);
  water.LetDensity(2.0);
  water.LetTemperature(70);
  water.SetWaterPropertiesToStandardValues();
  EXPECT_EQ(water.Density(), 2.0);
  EXPECT_EQ(water.Temperature(), 0);
}

TEST(WaterProperties, ViscosityFitsChangeCoefficientsOutsideTenToTwentyDegrees) {
  clsMVWaterProperties water;
  water.SetLinkedClasses(MetricUnits());
  const struct {
    double dT, a, b, c;
  } salt[] = {{10, 0.0252599, 0.000426863, 1.8724e-5},
              {5, 0.0250061, 0.000519622, 9.67183e-6},
              {-5, 0.0250061, 0.000519622, 9.67183e-6},
              {-10, 0.0248941, 0.000479131, 5.83649e-6}};
  for (const auto& c : salt) {
    const double expected = 1.1892e-6 * (((1 + c.a * c.dT) + c.b * c.dT * c.dT) + c.c * c.dT * c.dT * c.dT);
    EXPECT_NEAR(water.CalcStandardViscositySalt(c.dT), expected, 1e-18) << c.dT;
  }
}

// Values of the density and viscosity fits worked out by hand, in kg/m3 and
// m2/s, for water temperatures on both sides of the 10 to 20 degrees band.
TEST(WaterProperties, StandardFitsAtTemperaturesAwayFromFifteenDegrees) {
  const struct {
    int32_t type;
    double celsius, density, viscosity;
  } cases[] = {
      {clsMVWaterProperties::kFresh, 25, 997.04974948766, 8.9255400528e-7},
      {clsMVWaterProperties::kFresh, 5, 999.97333868714, 1.51641446482e-6},
      {clsMVWaterProperties::kFresh, 10, 999.70012932207, 1.3058820730275e-6},
      {clsMVWaterProperties::kSalt, 5, 1027.7290502892, 1.56261985956e-06},
  };
  for (const auto& c : cases) {
    clsMVWaterProperties water;
    water.SetLinkedClasses(MetricUnits());
    water.LetWaterDefinitionIndex(c.type);
    water.LetTemperature(c.celsius);
    double density = 0, viscosity = 0;
    water.CalcDensityAndViscosity(density, viscosity);
    EXPECT_NEAR(density, c.density, 1e-9) << c.type << " at " << c.celsius;
    EXPECT_NEAR(viscosity, c.viscosity, 1e-18) << c.type << " at " << c.celsius;
  }
}

TEST(WaterProperties, ZeroTemperatureMeansFifteenDegrees) {
  auto units = std::make_shared<clsMVUnits>();  // degrees F
  clsMVWaterProperties water;
  water.SetLinkedClasses(units);
  double d0 = 0, v0 = 0, d59 = 0, v59 = 0;
  water.CalcDensityAndViscosity(d0, v0);
  water.LetTemperature(59);
  water.CalcDensityAndViscosity(d59, v59);
  EXPECT_DOUBLE_EQ(d0, 1.9908);
  EXPECT_DOUBLE_EQ(d59, d0);
  EXPECT_DOUBLE_EQ(v59, v0);
}

TEST(WaterProperties, GetterReportsMissingDensityOnceAndReturnsIt) {
  clsMVWaterProperties water;
  water.SetLinkedClasses(std::make_shared<clsMVUnits>());
  EXPECT_EQ(water.Density(), 0);
  EXPECT_EQ(water.DensityFormatted(), "0.0000");
  EXPECT_TRUE(water.ErrorsFound());
  EXPECT_FALSE(water.ErrorsFound());
  EXPECT_EQ(water.Errors(), "\tWater density\r\n");
  EXPECT_EQ(water.Errors(), "");
  EXPECT_EQ(water.DensityFieldName(), "  Density:");
  EXPECT_THROW(water.WaterDefinitionLabel(5), VbError);
}

TEST(WaterProperties, BlockRoundTripsRoundedToSixDigits) {
  test::ScopedTestServices services;
  auto units = MetricUnits();
  clsMVWaterProperties water;
  water.SetLinkedClasses(units);
  water.LetTemperature(20);
  double density = 0, viscosity = 0;
  water.CalcDensityAndViscosity(density, viscosity);
  water.LetDensity(density);
  water.LetViscosity(viscosity);

  clsMVFileJSON file;
  EXPECT_EQ(water.WriteFileBlock(file), 1);
  clsMVWaterProperties back;
  back.SetLinkedClasses(units);
  EXPECT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_DOUBLE_EQ(back.Density(), 1024.78);
  EXPECT_EQ(back.Temperature(), 20);
  EXPECT_EQ(back.WaterDefinitionIndex(), clsMVWaterProperties::kSalt);
  EXPECT_TRUE(services.messages.warnings.empty());
}

TEST(WaterProperties, MissingBlockReadsDefaultsWithOneMissingLine) {
  clsMVWaterProperties water;
  water.SetLinkedClasses(std::make_shared<clsMVUnits>());
  water.LetWaterDefinitionIndex(clsMVWaterProperties::kFresh);
  water.LetDensity(3);
  clsMVFileJSON file;
  EXPECT_EQ(water.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"WaterProperties\" [Group]");
  EXPECT_EQ(water.WaterDefinitionIndex(), clsMVWaterProperties::kSalt);
  EXPECT_EQ(water.Density(), 0);
}

TEST(WaterProperties, CopyIsIndependentAndConversionKeepsPhysicalValues) {
  auto units = std::make_shared<clsMVUnits>();
  clsMVWaterProperties water;
  water.SetLinkedClasses(units);
  water.LetDensity(1.9905);
  water.LetTemperature(68);
  auto copy = water.CopyClass();
  copy->LetDensity(5);
  EXPECT_EQ(water.Density(), 1.9905);
  EXPECT_NE(copy->Units(), water.Units());

  const auto before = units->CopyClass();
  units->LetDensityIndex(1);
  water.ConvertAllData(*units, *before);
  EXPECT_NEAR(water.Density(), 1.9905 * 515.3788, 1e-9);
  EXPECT_EQ(water.Temperature(), 68);
}

}  // namespace
}  // namespace varnel
