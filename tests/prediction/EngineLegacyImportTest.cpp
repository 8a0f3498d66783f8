#include <gtest/gtest.h>

#include <filesystem>

#include "model/clsMVEngine.h"
#include "prediction/modMVEngine.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

const std::filesystem::path kData = std::filesystem::path(VARNEL_TEST_DATA_DIR) / "prediction";

// Every engine here owns its units object (as the engine editor's working
// copy does), so the import's unit indices land on it alone.
TEST(EngineLegacyImport, CurvesSortedAndUnitsOfTheFile) {
  test::ScopedTestServices services;
  clsMVEngine engine;
  engine.LetParasiticLoad(25);
  engine.LetMaxRatedRPM(-3);
  engine.MaxRatedRPM();  // leaves a message on the error stack
  ASSERT_EQ(ImportLegacyEngineFile(engine, kData / "legacy_engine.eng"), 1);

  EXPECT_EQ(engine.Description(), "Test Diesel 746 kW");
  EXPECT_EQ(engine.Units()->PowerIndex(), 1);     // KILOWATT, any case
  EXPECT_EQ(engine.Units()->FuelRateIndex(), 1);  // LiterPerH
  EXPECT_EQ(engine.MaxRatedPower(), 746);
  EXPECT_EQ(engine.MaxRatedRPM(), 2200);
  EXPECT_EQ(engine.ParasiticLoad(), 0);

  // The first ten of twelve values, by decreasing RPM, without the point of
  // RPM 0; 2199.6 RPM is stored as 2200.
  struct Point {
    int16_t rpm;
    double power, fuel;
  };
  const Point maxPower[] = {{2200, 746, 155}, {2100, 740, 150}, {2000, 720, 142},
                            {1900, 700, 135}, {1700, 650, 120}, {1600, 600, 110},
                            {1400, 500, 95},  {1000, 300, 60},  {800, 200, 40}};
  ASSERT_EQ(engine.MaxPowerCount(), 9);
  for (int16_t i = 0; i < 9; ++i) {
    EXPECT_EQ(engine.MaxPowerRPM(i), maxPower[i].rpm) << i;
    EXPECT_EQ(engine.MaxPowerPower(i), maxPower[i].power) << i;
    EXPECT_EQ(engine.MaxPowerFuelRate(i), maxPower[i].fuel) << i;
  }
  // Five powers and RPMs but three fuel rates: the fourth and fifth points
  // have none; by decreasing power.
  const Point definedLoad[] = {
      {2000, 700, 0}, {1800, 600, 110}, {1500, 400, 75}, {1200, 300, 0}, {1000, 200, 40}};
  ASSERT_EQ(engine.DefinedLoadCount(), 5);
  for (int16_t i = 0; i < 5; ++i) {
    EXPECT_EQ(engine.DefinedLoadRPM(i), definedLoad[i].rpm) << i;
    EXPECT_EQ(engine.DefinedLoadPower(i), definedLoad[i].power) << i;
    EXPECT_EQ(engine.DefinedLoadFuelRate(i), definedLoad[i].fuel) << i;
  }
  EXPECT_EQ(engine.Errors(), "");
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST(EngineLegacyImport, MissingPartsGiveZeroButWhatWasReadStays) {
  test::ScopedTestServices services;
  clsMVEngine engine;
  engine.LetDescription("Before");
  engine.Units()->LetPowerIndex(1);
  // No [Varnel] block and a power unit the file format does not know.
  EXPECT_EQ(ImportLegacyEngineFile(engine, kData / "legacy_engine_without_description.eng"), 0);
  EXPECT_EQ(engine.Description(), "Before");
  EXPECT_EQ(engine.Units()->PowerIndex(), 0);
  EXPECT_EQ(engine.Units()->FuelRateIndex(), 0);
  EXPECT_EQ(engine.MaxRatedPower(), 1000);
  ASSERT_EQ(engine.MaxPowerCount(), 3);
  EXPECT_EQ(engine.MaxPowerRPM(0), 2000);
  EXPECT_EQ(engine.DefinedLoadCount(), 0);  // no Comb lists

  clsMVEngine untouched;
  untouched.LetMaxRatedPower(55);
  untouched.LetParasiticLoad(3);
  EXPECT_EQ(ImportLegacyEngineFile(untouched, kData / "no_such_file.eng"), 0);
  EXPECT_EQ(untouched.MaxRatedPower(), 55);
  EXPECT_EQ(untouched.ParasiticLoad(), 3);  // the ratings and curves block was missing
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
