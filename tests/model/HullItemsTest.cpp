#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/VbError.h"
#include "model/HullTestSupport.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using Let = void (clsMVHull::*)(double, int32_t);
using Get = double (clsMVHull::*)(int32_t) const;

TEST(HullItems, GettersRecordTheirTextOnlyOutsideTheirLimits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    Let let;
    Get get;
    double value;
    const char* error;  // nullptr: nothing recorded
  } cases[] = {
      {"Displacement 0", &clsMVHull::LetDisplacement, &clsMVHull::Displacement, 0, "Displacement"},
      {"Displacement NaN", &clsMVHull::LetDisplacement, &clsMVHull::Displacement, nan,
       "Displacement"},
      {"LengthWL 0", &clsMVHull::LetLengthWL, &clsMVHull::LengthWL, 0, "Length on waterline"},
      {"LengthWL 1", &clsMVHull::LetLengthWL, &clsMVHull::LengthWL, 1, nullptr},
      {"ZBuoyancyBelowWL 0", &clsMVHull::LetZBuoyancyBelowWL, &clsMVHull::ZBuoyancyBelowWL, 0,
       "VCB below waterline"},
      {"AreaSectAtTr 0", &clsMVHull::LetAreaSectAtTr, &clsMVHull::AreaSectAtTr, 0, nullptr},
      {"AreaSectAtTr -1", &clsMVHull::LetAreaSectAtTr, &clsMVHull::AreaSectAtTr, -1,
       "Immersed sectional area at transom"},
      {"BulbAreaSect -1", &clsMVHull::LetBulbAreaSect, &clsMVHull::BulbAreaSect, -1,
       "Bulb sectional area"},
      {"XBulbNoseFwdTr 0", &clsMVHull::LetXBulbNoseFwdTr, &clsMVHull::XBulbNoseFwdTr, 0, nullptr},
      {"XBulbNoseFwdTr -1", &clsMVHull::LetXBulbNoseFwdTr, &clsMVHull::XBulbNoseFwdTr, -1,
       "Bulb nose fwd transom"},
      {"DemihullSpacing 0", &clsMVHull::LetDemihullSpacing, &clsMVHull::DemihullSpacing, 0,
       nullptr},
      {"DemihullSpacing -1", &clsMVHull::LetDemihullSpacing, &clsMVHull::DemihullSpacing, -1,
       "Catamaran demihull spacing"},
      {"BeamWLAtTr -1", &clsMVHull::LetBeamWLAtTr, &clsMVHull::BeamWLAtTr, -1,
       "Beam on waterline at transom"},
      {"ImmersionDraftAtTr -1", &clsMVHull::LetImmersionDraftAtTr, &clsMVHull::ImmersionDraftAtTr,
       -1, "Immersion draft at transom"},
      {"ZBulbAreaSectBelowWL -1", &clsMVHull::LetZBulbAreaSectBelowWL,
       &clsMVHull::ZBulbAreaSectBelowWL, -1, "Bulb area centroid below waterline"},
      {"AngleHalfEntDeg 0", &clsMVHull::LetAngleHalfEntDeg, &clsMVHull::AngleHalfEntDeg, 0,
       "Half angle of entrance"},
      {"BowShapeFactor -5", &clsMVHull::LetBowShapeFactor, &clsMVHull::BowShapeFactor, -5, nullptr},
      {"SternShapeFactor -5", &clsMVHull::LetSternShapeFactor, &clsMVHull::SternShapeFactor, -5,
       nullptr},
      {"WLReferenceXPositionFwdTr -3", &clsMVHull::LetWLReferenceXPositionFwdTr,
       &clsMVHull::WLReferenceXPositionFwdTr, -3, nullptr},
      {"WLReferenceTrimDeg -2", &clsMVHull::LetWLReferenceTrimDeg, &clsMVHull::WLReferenceTrimDeg,
       -2, nullptr},
      {"WLReferenceZHeightAboveBL 0", &clsMVHull::LetWLReferenceZHeightAboveBL,
       &clsMVHull::WLReferenceZHeightAboveBL, 0, "WL reference height above baseline"},
      {"FwdStationAngleDeadriseDeg -20", &clsMVHull::LetFwdStationAngleDeadriseDeg,
       &clsMVHull::FwdStationAngleDeadriseDeg, -20, nullptr},
      {"FwdStationAngleDeadriseDeg 75", &clsMVHull::LetFwdStationAngleDeadriseDeg,
       &clsMVHull::FwdStationAngleDeadriseDeg, 75, nullptr},
      {"FwdStationAngleDeadriseDeg -21", &clsMVHull::LetFwdStationAngleDeadriseDeg,
       &clsMVHull::FwdStationAngleDeadriseDeg, -21, "Deadrise angle at fwd station"},
      {"AftStationAngleDeadriseDeg 76", &clsMVHull::LetAftStationAngleDeadriseDeg,
       &clsMVHull::AftStationAngleDeadriseDeg, 76, "Deadrise angle at aft station"},
      {"AngleShaftDeg -45", &clsMVHull::LetAngleShaftDeg, &clsMVHull::AngleShaftDeg, -45, nullptr},
      {"AngleShaftDeg 45", &clsMVHull::LetAngleShaftDeg, &clsMVHull::AngleShaftDeg, 45, nullptr},
      {"AngleShaftDeg 45.5", &clsMVHull::LetAngleShaftDeg, &clsMVHull::AngleShaftDeg, 45.5,
       "Shaft angle"},
      {"EffectiveChineWarpDeg -46", &clsMVHull::LetEffectiveChineWarpDeg,
       &clsMVHull::EffectiveChineWarpDeg, -46, "Effective chine warp angle"},
      {"FwdStationXPositionFwdTr 0", &clsMVHull::LetFwdStationXPositionFwdTr,
       &clsMVHull::FwdStationXPositionFwdTr, 0, "Position fwd transom of fwd station"},
      {"AftStationXPositionFwdTr 0", &clsMVHull::LetAftStationXPositionFwdTr,
       &clsMVHull::AftStationXPositionFwdTr, 0, nullptr},
      {"FwdStationZChineHeightBelowWL -1", &clsMVHull::LetFwdStationZChineHeightBelowWL,
       &clsMVHull::FwdStationZChineHeightBelowWL, -1, nullptr},
      {"ZGravityBelowWL -1", &clsMVHull::LetZGravityBelowWL, &clsMVHull::ZGravityBelowWL, -1,
       nullptr},
      {"XPropulsorFwdTr -1", &clsMVHull::LetXPropulsorFwdTr, &clsMVHull::XPropulsorFwdTr, -1,
       nullptr},
      {"TransomLiftDeviceDeflectionDeg -1", &clsMVHull::LetTransomLiftDeviceDeflectionDeg,
       &clsMVHull::TransomLiftDeviceDeflectionDeg, -1, "Flap/wedge deflection angle"},
      {"VolumeOfAftRun 0", &clsMVHull::LetVolumeOfAftRun, &clsMVHull::VolumeOfAftRun, 0,
       "Volume of aft run"},
      {"PropellerDiameterMax 0", &clsMVHull::LetPropellerDiameterMax,
       &clsMVHull::PropellerDiameterMax, 0, nullptr},
      {"PropellerDiameterMax -1", &clsMVHull::LetPropellerDiameterMax,
       &clsMVHull::PropellerDiameterMax, -1, "Max propeller diameter"},
      {"PropellerTunnelRecessDepth 0", &clsMVHull::LetPropellerTunnelRecessDepth,
       &clsMVHull::PropellerTunnelRecessDepth, 0, "Tunnel Recess"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clsMVHull hull;
    (hull.*c.let)(c.value, -1);
    const double got = (hull.*c.get)(-1);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(got, c.value);  // returned all the same
    }
    (hull.*c.get)(-1);  // read twice, listed once
    EXPECT_EQ(hull.Errors(), c.error ? "\t" + std::string(c.error) + "\r\n" : "");
  }

  const struct {
    const char* name;
    void (clsMVHull::*let)(int16_t);
    int16_t (clsMVHull::*get)() const;
    int16_t value;
    const char* error;
  } counts[] = {
      {"PropulsorCountPerHull 0", &clsMVHull::LetPropulsorCountPerHull,
       &clsMVHull::PropulsorCountPerHull, 0, "Propulsor count per hull"},
      {"PropulsorCountPerHull 1", &clsMVHull::LetPropulsorCountPerHull,
       &clsMVHull::PropulsorCountPerHull, 1, nullptr},
      {"TransomLiftDeviceCount 0", &clsMVHull::LetTransomLiftDeviceCount,
       &clsMVHull::TransomLiftDeviceCount, 0, nullptr},
      {"TransomLiftDeviceCount -1", &clsMVHull::LetTransomLiftDeviceCount,
       &clsMVHull::TransomLiftDeviceCount, -1, "Transom lift device count"},
  };
  for (const auto& c : counts) {
    SCOPED_TRACE(c.name);
    clsMVHull hull;
    (hull.*c.let)(c.value);
    EXPECT_EQ((hull.*c.get)(), c.value);
    EXPECT_EQ(hull.Errors(), c.error ? "\t" + std::string(c.error) + "\r\n" : "");
  }
}

TEST(HullItems, NewHullReportsItsDisplacementOnce) {
  auto h = test::LinkedHull::Metric();
  clsMVHull& hull = *h.hull;
  EXPECT_EQ(hull.Displacement(), 0);
  EXPECT_EQ(hull.DisplacementFormatted(), "0.00");
  EXPECT_EQ(hull.DisplacementVolume(), 0);
  EXPECT_EQ(hull.Errors(), "\tDisplacement\r\n");
  EXPECT_EQ(hull.HullConfigTypeLabel(hull.HullConfigType()), "Monohull");
  EXPECT_EQ(hull.ChineTypeLabel(hull.ChineType()), "Round/multiple");
  EXPECT_EQ(hull.HullPropulsorTypeLabel(hull.HullPropulsorType()), "Propeller");
  EXPECT_EQ(hull.TransomLiftDeviceTypeLabel(hull.TransomLiftDeviceType()), "Flap");
  EXPECT_EQ(hull.HullHydrodynamicDataSetLabel(hull.HullHydrodynamicDataSet()), "Undefined");
}

TEST(HullItems, DisplacementVolumeDividesByTheWaterDensity) {
  auto h = test::LinkedHull::Metric(1025);
  h.hull->LetDisplacement(10);  // tonnes
  EXPECT_NEAR(h.hull->DisplacementVolume(), 10000.0 / 1025, 1e-9);
  EXPECT_NEAR(h.hull->DisplacementVolume(0), 10000.0 / 1025 / std::pow(0.3048, 3), 1e-6);
  EXPECT_EQ(h.hull->DisplacementVolumeSymbol(), "VOL");
  h.water->LetDensity(0);
  EXPECT_EQ(h.hull->DisplacementVolume(), 0);
  EXPECT_FALSE(h.hull->ErrorsFound());

  clsMVHull unlinked;
  EXPECT_THROW(unlinked.DisplacementVolume(), VbError);
}

TEST(HullItems, UnitIndexConvertsWithTheQuantitysOwnFactors) {
  test::LinkedHull h;  // feet
  h.units->LetPropLengthIndex(2);  // inches for propellers
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(100);
  EXPECT_EQ(hull.LengthWL(), 100);
  EXPECT_DOUBLE_EQ(hull.LengthWL(1), 30.48);
  // In metres, but with the format of the current unit (feet: "0.00").
  EXPECT_EQ(hull.LengthWLFormatted(1), "30.48");
  EXPECT_EQ(hull.LengthWLFormatted(), "100.00");

  hull.LetPropellerDiameterMax(1, 1);  // 1 m
  EXPECT_NEAR(hull.PropellerDiameterMax(), 12 / 0.3048, 1e-9);
  EXPECT_NEAR(hull.PropellerDiameterMax(0), 1 / 0.3048, 1e-9);

  hull.LetVolumeOfAftRun(1, 1);  // 1 m3
  EXPECT_NEAR(hull.VolumeOfAftRun(), 1 / std::pow(0.3048, 3), 1e-7);
  hull.LetAreaWaterplaneOfAftRun(1, 1);  // 1 m2
  EXPECT_NEAR(hull.AreaWaterplaneOfAftRun(), 1 / std::pow(0.3048, 2), 1e-8);
}

TEST(HullItems, LabelsAndCaptions) {
  auto h = test::LinkedHull::Metric();
  clsMVHull& hull = *h.hull;
  EXPECT_EQ(hull.HullConfigTypeLabel(1), "Catamaran");
  for (const int32_t outside : {2, -1}) EXPECT_THROW(hull.HullConfigTypeLabel(outside), VbError);
  EXPECT_EQ(hull.HullPropulsorTypeLabel(3), "Horizontal tow");
  EXPECT_THROW(hull.HullPropulsorTypeLabel(4), VbError);
  EXPECT_EQ(hull.HullHydrodynamicDataSetLabel(1), "ITTC-78 (CT)");
  EXPECT_EQ(hull.ChineTypeLabel(1), "Single/hard");
  EXPECT_EQ(hull.TransomLiftDeviceTypeLabel(2), "Interceptor");

  const std::pair<int32_t, const char*> chord[] = {
      {0, "    Chord length:"}, {1, "    Chord length:"}, {2, "    Depth:"},
      {7, "    Chord length:"}};
  for (const auto& [type, caption] : chord) {
    hull.LetTransomLiftDeviceType(type);
    EXPECT_EQ(hull.TransomLiftDeviceChordDepthFieldName(), caption) << type;
  }
  EXPECT_EQ(hull.PropellerTunnelEffectiveDiameterFieldNameWithUnits(), "    Effective diam [m]:");
  EXPECT_EQ(hull.PropellerTunnelEffectiveDiameterFieldName(), "    Effective diam:");
  h.units->LetLengthIndex(0);
  EXPECT_EQ(hull.PropellerTunnelRecessDepthFieldNameWithUnits(), "    Recess depth [ft]:");
  EXPECT_EQ(hull.LengthWLFieldName(), "  Length on WL:");
  EXPECT_EQ(hull.ZBulbAreaSectBelowWLFieldName(), "    Bulb ctr below WL:");
  EXPECT_EQ(hull.AngleShaftDegFieldName(), "  Shaft angle to WL:");
  EXPECT_EQ(hull.PropulsorCountPerHullFieldName(), "  Propulsor count:");
  EXPECT_EQ(hull.TransomLiftDeviceCountFieldName(), "    Device count:");
  EXPECT_EQ(hull.HullHydrodynamicDataSetFieldName(), "  Scope:");
  EXPECT_EQ(hull.AngleHalfEntDegSymbol(), "IE");
  EXPECT_EQ(hull.DraftSubmergedMaxSymbol(), "T");
  hull.LetAngleHalfEntDeg(12.345);
  EXPECT_EQ(hull.AngleHalfEntDegFormatted(), "12.35");
  hull.LetWLReferenceTrimDeg(-0.5);
  EXPECT_EQ(hull.WLReferenceTrimDegFormatted(), "-0.500");
}

}  // namespace
}  // namespace varnel
