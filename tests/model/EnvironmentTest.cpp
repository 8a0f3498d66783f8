#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "model/clsMVEnvironment.h"

namespace varnel {
namespace {

using E = clsMVEnvironment;

std::shared_ptr<clsMVUnits> MetricUnits() {
  auto units = std::make_shared<clsMVUnits>();
  units->LetLengthIndex(1);
  units->LetAreaIndex(1);
  units->LetSpeedIndex(2);
  return units;
}

class Environment : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    environment.SetLinkedClasses(units, water);
  }
  std::shared_ptr<clsMVUnits> units = MetricUnits();
  std::shared_ptr<clsMVWaterProperties> water = std::make_shared<clsMVWaterProperties>();
  E environment;
};

TEST_F(Environment, NewObjectHasItsDefaultsAndRecordsNothing) {
  E& e = environment;
  EXPECT_EQ(e.WindGradientCorrLabel(e.WindGradientCorr()), "Off");
  EXPECT_EQ(e.WindSuperstructureShape(), E::kCargoShip);
  EXPECT_EQ(e.WindSuperstructureShapeLabel(e.WindSuperstructureShape()), "Cargo ship");
  EXPECT_EQ(e.ShallowWaterTypeLabel(e.ShallowWaterType()), "Shallow water");
  EXPECT_EQ(e.WindSuperstructureShapeLabel(0), "Box/Flat front");
  EXPECT_EQ(e.WindSuperstructureShapeLabel(7), "Ferry/Liner");
  EXPECT_EQ(e.ShallowWaterTypeLabel(1), "Restricted channel");
  EXPECT_THROW(e.WindGradientCorrLabel(2), VbError);
  EXPECT_THROW(e.WindSuperstructureShapeLabel(8), VbError);
  EXPECT_THROW(e.ShallowWaterTypeLabel(-1), VbError);
  EXPECT_EQ(e.MyUnits(), units);
  EXPECT_EQ(e.MyWaterProperties(), water);

  const double sum = e.WindSpeed() + e.WindAngleOffBowDeg() + e.WindHullProfileArea() +
                     e.WindHullTransverseArea() + e.WindSuperstructureProfileArea() +
                     e.WindSuperstructureTransverseArea() + e.WindHullZAreaAboveWL() +
                     e.WindSuperstructureZAreaAboveWL() + e.SeasSignificantWaveHeight() +
                     e.SeasModalWavePeriodSec() + e.ShallowWaterChannelSideSlopeAngleDeg() +
                     e.ShallowWaterDepth() + e.ShallowWaterChannelWidth() +
                     e.ShallowWaterChannelHullGirth();
  EXPECT_EQ(sum, 0);
  EXPECT_FALSE(e.ErrorsFound());
  EXPECT_EQ(e.Errors(), "");
}

// Every number's getter: the value -1 records the item's text.
TEST_F(Environment, NegativeValuesRecordTheirTexts) {
  const struct {
    std::function<void(E&)> store;
    std::function<double(const E&)> read;
    const char* text;
  } cases[] = {
      {[](E& e) { e.LetWindSpeed(-1); }, [](const E& e) { return e.WindSpeed(); }, "Wind speed"},
      {[](E& e) { e.LetWindAngleOffBowDeg(-1); }, [](const E& e) { return e.WindAngleOffBowDeg(); },
       "Angle off bow"},
      {[](E& e) { e.LetWindHullProfileArea(-1); },
       [](const E& e) { return e.WindHullProfileArea(); }, "Hull profile area"},
      {[](E& e) { e.LetWindHullTransverseArea(-1); },
       [](const E& e) { return e.WindHullTransverseArea(); }, "Hull transverse area"},
      {[](E& e) { e.LetWindSuperstructureProfileArea(-1); },
       [](const E& e) { return e.WindSuperstructureProfileArea(); }, "Superst profile area"},
      {[](E& e) { e.LetWindSuperstructureTransverseArea(-1); },
       [](const E& e) { return e.WindSuperstructureTransverseArea(); }, "Superst transverse area"},
      {[](E& e) { e.LetWindHullZAreaAboveWL(-1); },
       [](const E& e) { return e.WindHullZAreaAboveWL(); }, "Hull ZCE above WL"},
      {[](E& e) { e.LetWindSuperstructureZAreaAboveWL(-1); },
       [](const E& e) { return e.WindSuperstructureZAreaAboveWL(); }, "Superst ZCE above WL"},
      {[](E& e) { e.LetSeasSignificantWaveHeight(-1); },
       [](const E& e) { return e.SeasSignificantWaveHeight(); }, "Significant wave height"},
      {[](E& e) { e.LetSeasModalWavePeriodSec(-1); },
       [](const E& e) { return e.SeasModalWavePeriodSec(); }, "Modal wave period"},
      {[](E& e) { e.LetShallowWaterChannelSideSlopeAngleDeg(-1); },
       [](const E& e) { return e.ShallowWaterChannelSideSlopeAngleDeg(); },
       "Channel side slope angle"},
      {[](E& e) { e.LetShallowWaterDepth(-1); }, [](const E& e) { return e.ShallowWaterDepth(); },
       "Water depth"},
      {[](E& e) { e.LetShallowWaterChannelWidth(-1); },
       [](const E& e) { return e.ShallowWaterChannelWidth(); }, "Channel width"},
      {[](E& e) { e.LetShallowWaterChannelHullGirth(-1); },
       [](const E& e) { return e.ShallowWaterChannelHullGirth(); }, "Hull girth"},
  };
  for (const auto& c : cases) {
    E e;
    e.SetLinkedClasses(units, water);
    c.store(e);
    EXPECT_EQ(c.read(e), -1) << c.text;
    EXPECT_EQ(e.Errors(), "\t" + std::string(c.text) + "\r\n");
  }
}

TEST_F(Environment, ARepeatedTextIsListedOnceWhileTheFlagIsSet) {
  E& e = environment;
  e.LetWindSpeed(-1);
  e.WindSpeed();
  EXPECT_EQ(e.WindSpeedFormatted(), "-1.000");  // m/s shows three decimals; reads through the test
  e.LetShallowWaterDepth(std::numeric_limits<double>::quiet_NaN());
  e.ShallowWaterDepth();
  EXPECT_TRUE(e.ErrorsFound());
  e.WindSpeed();  // the flag is clear: listed again
  EXPECT_EQ(e.Errors(), "\tWind speed\r\n\tWater depth\r\n\tWind speed\r\n");
  EXPECT_EQ(e.Errors(), "");
}

TEST_F(Environment, FormatsCaptionsAndSymbols) {
  E& e = environment;
  e.LetSeasModalWavePeriodSec(7.25);
  e.LetWindAngleOffBowDeg(30);
  e.LetShallowWaterDepth(12.3456);
  EXPECT_EQ(e.SeasModalWavePeriodSecFormatted(), "7.3");
  EXPECT_EQ(e.WindAngleOffBowDegFormatted(), "30.00");
  EXPECT_EQ(e.ShallowWaterDepthFormatted(), "12.346");  // the length format of metres

  EXPECT_EQ(e.WindGradientCorrFieldName(), "    Gradient correction:");
  EXPECT_EQ(e.WindSuperstructureShapeFieldName(), "  Superstructure shape:");
  EXPECT_EQ(e.ShallowWaterTypeFieldName(), "  Type:");
  EXPECT_EQ(e.WindSpeedFieldName(), "  Wind speed:");
  EXPECT_EQ(e.WindHullZAreaAboveWLFieldName(), "    VCE above WL:");
  EXPECT_EQ(e.WindSuperstructureProfileAreaFieldName(), "  Profile area:");
  EXPECT_EQ(e.SeasSignificantWaveHeightFieldName(), "  Significant wave ht:");
  EXPECT_EQ(e.SeasSignificantWaveHeightSymbol(), "HS");
  EXPECT_EQ(e.ShallowWaterDepthSymbol(), "H");
  EXPECT_EQ(e.ShallowWaterChannelWidthSymbol(), "W");
}

TEST_F(Environment, ChannelSectionAreaAndWettedGirth) {
  const struct {
    double depth, width, slopeDeg;
    double area, girth;
  } cases[] = {
      {5, 30, 45, 125, 20 + 10 / std::sqrt(0.5)},
      {5, 30, 20, 5 * 0.5 * (60 - 10 * std::sqrt(3.0)), 20 + 30 - 10 * std::sqrt(3.0)},  // as 30
      {5, 30, 0, 5 * 0.5 * (60 - 10 * std::sqrt(3.0)), 20 + 30 - 10 * std::sqrt(3.0)},
      {5, 8, 45, 15, 10 / std::sqrt(0.5)},  // bottom width -2: in the area, not the girth
      {5, 30, 90, 150, 40},
      {5, 30, 135, 150, 40},
  };
  for (const auto& c : cases) {
    environment.LetShallowWaterDepth(c.depth);
    environment.LetShallowWaterChannelWidth(c.width);
    environment.LetShallowWaterChannelSideSlopeAngleDeg(c.slopeDeg);
    EXPECT_NEAR(environment.CalcChannelAreaSect(), c.area, 1e-9) << c.slopeDeg << " " << c.width;
    EXPECT_NEAR(environment.CalcChannelGirth(), c.girth, 1e-9) << c.slopeDeg << " " << c.width;
  }
  environment.LetShallowWaterChannelSideSlopeAngleDeg(45);
  EXPECT_NEAR(environment.CalcChannelAreaSect(1), 125, 1e-9);
  EXPECT_NEAR(environment.CalcChannelGirth(1), 34.14, 0.005);
  EXPECT_EQ(environment.Errors(), "");
}

TEST_F(Environment, ChannelInAProjectInFeetAndWithBadDepth) {
  auto feet = std::make_shared<clsMVUnits>();
  E e;
  e.SetLinkedClasses(feet, water);
  e.LetShallowWaterDepth(5, 1);  // entered in metres
  e.LetShallowWaterChannelWidth(30, 1);
  e.LetShallowWaterChannelSideSlopeAngleDeg(90);
  EXPECT_NEAR(e.CalcChannelGirth(-1), 40 / 0.3048, 1e-9);  // about 131 ft
  EXPECT_NEAR(e.CalcChannelAreaSect(-1), 150 / (0.3048 * 0.3048), 1e-9);
  EXPECT_NEAR(e.CalcChannelGirth(1), 40, 1e-12);

  e.LetShallowWaterDepth(-1);
  e.CalcChannelAreaSect();
  EXPECT_EQ(e.Errors(), "\tWater depth\r\n");
}

}  // namespace
}  // namespace varnel
