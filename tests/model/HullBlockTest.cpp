#include <gtest/gtest.h>

#include <cmath>

#include "core/VbError.h"
#include "model/HullTestSupport.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct NumberKey {
  const char* key;
  void (clsMVHull::*let)(double, int32_t);
  double (clsMVHull::*get)(int32_t) const;
};

#define VARNEL_KEY(Name) {#Name, &clsMVHull::Let##Name, &clsMVHull::Name}
const NumberKey kNumbers[] = {
    VARNEL_KEY(Displacement),
    VARNEL_KEY(LengthWL),
    VARNEL_KEY(BeamWLMax),
    VARNEL_KEY(DraftSubmergedMax),
    VARNEL_KEY(DemihullSpacing),
    VARNEL_KEY(WettedSurface),
    VARNEL_KEY(AreaSectMax),
    VARNEL_KEY(AreaWaterplane),
    VARNEL_KEY(XBuoyancyFwdTr),
    VARNEL_KEY(ZBuoyancyBelowWL),
    VARNEL_KEY(XAreaWaterplaneFwdTr),
    VARNEL_KEY(BulbAreaSect),
    VARNEL_KEY(ZBulbAreaSectBelowWL),
    VARNEL_KEY(XBulbNoseFwdTr),
    VARNEL_KEY(AreaSectAtTr),
    VARNEL_KEY(BeamWLAtTr),
    VARNEL_KEY(ImmersionDraftAtTr),
    VARNEL_KEY(AngleHalfEntDeg),
    VARNEL_KEY(BowShapeFactor),
    VARNEL_KEY(SternShapeFactor),
    VARNEL_KEY(LengthProjPlaningBottom),
    VARNEL_KEY(AreaProjPlaningBottom),
    VARNEL_KEY(FwdStationXPositionFwdTr),
    VARNEL_KEY(FwdStationChineBeam),
    VARNEL_KEY(FwdStationAngleDeadriseDeg),
    VARNEL_KEY(FwdStationZChineHeightBelowWL),
    VARNEL_KEY(AftStationXPositionFwdTr),
    VARNEL_KEY(AftStationChineBeam),
    VARNEL_KEY(AftStationAngleDeadriseDeg),
    VARNEL_KEY(AftStationZChineHeightBelowWL),
    VARNEL_KEY(EffectiveChineWarpDeg),
    VARNEL_KEY(TransomLiftDeviceChordDepth),
    VARNEL_KEY(TransomLiftDeviceSpan),
    VARNEL_KEY(TransomLiftDeviceDeflectionDeg),
    VARNEL_KEY(AngleShaftDeg),
    VARNEL_KEY(PropellerDiameterMax),
    VARNEL_KEY(LengthOfAftRun),
    VARNEL_KEY(VolumeOfAftRun),
    VARNEL_KEY(AreaWaterplaneOfAftRun),
    VARNEL_KEY(XGravityFwdTr),
    VARNEL_KEY(ZGravityBelowWL),
    VARNEL_KEY(XPropulsorFwdTr),
    VARNEL_KEY(ZPropulsorBelowWL),
    VARNEL_KEY(PropellerTunnelEffectiveDiameter),
    VARNEL_KEY(PropellerTunnelRecessDepth),
    VARNEL_KEY(RadiusLonglMetacenter),
    VARNEL_KEY(WLReferenceXPositionFwdTr),
    VARNEL_KEY(WLReferenceZHeightAboveBL),
    VARNEL_KEY(WLReferenceTrimDeg),
};
#undef VARNEL_KEY

// A hull whose every item holds a value of its own.
void FillDistinct(clsMVHull& hull) {
  double value = 1.125;
  for (const auto& n : kNumbers) {
    (hull.*n.let)(value, -1);
    value += 1.5;
  }
  hull.LetHullConfigType(1);
  hull.LetHullHydrodynamicDataSet(2);
  hull.LetChineType(1);
  hull.LetHullPropulsorType(3);
  hull.LetTransomLiftDeviceType(2);
  hull.LetTransomLiftDeviceCount(2);
  hull.LetPropulsorCountPerHull(3);
}

TEST(HullBlock, RoundTripsEveryValueInTheWritersOrder) {
  test::ScopedTestServices services;
  auto h = test::LinkedHull::Metric();
  FillDistinct(*h.hull);
  clsMVFileJSON file;
  ASSERT_EQ(h.hull->WriteFileBlock(file), 1);

  const auto block = file.ParsedTable()->Item("Hull").AsTable();
  const std::vector<std::string> keys{
      "HullConfigType", "HullHydrodynamicDataSet", "ChineType", "PropulsorType", "Displacement",
      "LengthWL", "BeamWLMax", "DraftSubmergedMax", "DemihullSpacing", "WettedSurface",
      "AreaSectMax", "AreaWaterplane", "XBuoyancyFwdTr", "ZBuoyancyBelowWL",
      "XAreaWaterplaneFwdTr", "BulbAreaSect", "ZBulbAreaSectBelowWL", "XBulbNoseFwdTr",
      "AreaSectAtTr", "BeamWLAtTr", "ImmersionDraftAtTr", "AngleHalfEntDeg", "BowShapeFactor",
      "SternShapeFactor", "LengthProjPlaningBottom", "AreaProjPlaningBottom",
      "FwdStationXPositionFwdTr", "FwdStationChineBeam", "FwdStationAngleDeadriseDeg",
      "FwdStationZChineHeightBelowWL", "AftStationXPositionFwdTr", "AftStationChineBeam",
      "AftStationAngleDeadriseDeg", "AftStationZChineHeightBelowWL", "EffectiveChineWarpDeg",
      "TransomLiftDeviceCount", "TransomLiftDeviceType", "TransomLiftDeviceChordDepth",
      "TransomLiftDeviceSpan", "TransomLiftDeviceDeflectionDeg", "PropulsorCountPerHull",
      "AngleShaftDeg", "PropellerDiameterMax", "LengthOfAftRun", "VolumeOfAftRun",
      "AreaWaterplaneOfAftRun", "XGravityFwdTr", "ZGravityBelowWL", "XPropulsorFwdTr",
      "ZPropulsorBelowWL", "PropellerTunnelEffectiveDiameter", "PropellerTunnelRecessDepth",
      "RadiusLonglMetacenter", "WLReferenceXPositionFwdTr", "WLReferenceZHeightAboveBL",
      "WLReferenceTrimDeg"};
  EXPECT_EQ(block->Keys(), keys);
  EXPECT_EQ(block->Item("PropulsorType").AsText(), "HorizontalTow");
  EXPECT_EQ(block->Item("HullHydrodynamicDataSet").AsText(), "Planing");
  EXPECT_EQ(block->Item("ChineType").AsText(), "SingleHard");
  EXPECT_EQ(block->Item("TransomLiftDeviceType").AsText(), "Interceptor");
  for (const auto& n : kNumbers) {
    EXPECT_EQ(block->Item(n.key).AsReal(), ((*h.hull).*n.get)(-1)) << n.key;
  }

  clsMVHull back;
  ASSERT_EQ(back.ReadFileBlock(file), 1);
  for (const auto& n : kNumbers) EXPECT_EQ((back.*n.get)(-1), ((*h.hull).*n.get)(-1)) << n.key;
  EXPECT_EQ(back.HullConfigType(), 1);
  EXPECT_EQ(back.HullHydrodynamicDataSet(), 2);
  EXPECT_EQ(back.ChineType(), 1);
  EXPECT_EQ(back.HullPropulsorType(), 3);
  EXPECT_EQ(back.TransomLiftDeviceType(), 2);
  EXPECT_EQ(back.TransomLiftDeviceCount(), 2);
  EXPECT_EQ(back.PropulsorCountPerHull(), 3);
  EXPECT_TRUE(services.messages.warnings.empty());
}

TEST(HullBlock, MissingBlockReadsZerosWithOneLine) {
  test::LinkedHull h;
  FillDistinct(*h.hull);
  clsMVFileJSON file;
  EXPECT_EQ(h.hull->ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Hull\" [Group]");
  EXPECT_TRUE(file.ParsedTable()->Item("Hull").IsTable());
  for (const auto& n : kNumbers) EXPECT_EQ(((*h.hull).*n.get)(-1), 0) << n.key;
  EXPECT_EQ(h.hull->HullConfigType(), 0);
  EXPECT_EQ(h.hull->HullPropulsorType(), 0);
  EXPECT_EQ(h.hull->PropulsorCountPerHull(), 0);

  // Hiding ended with the read: the next block's missing keys are listed.
  file.ClearParserErrors();
  clsMVHull again;
  EXPECT_EQ(again.ReadFileBlock(file), 0);
  EXPECT_NE(file.GetParserErrors().find("Hull \"LengthWL\" [Float]"), std::string::npos);
}

TEST(HullBlock, MissingKeysAndUnknownWords) {
  test::ScopedTestServices services;
  test::LinkedHull h;
  FillDistinct(*h.hull);
  clsMVFileJSON file;
  ASSERT_EQ(h.hull->WriteFileBlock(file), 1);
  auto block = file.ParsedTable()->Item("Hull").AsTable();
  block->Remove("LengthWL");
  block->Remove("PropulsorType");
  block->Remove("PropulsorCountPerHull");
  block->LetItem(JsonValue::MakeText("singlehard"), "ChineType");
  block->LetItem(JsonValue::MakeText("Trimaran"), "HullConfigType");
  clsMVHull back;
  back.LetLengthWL(5);
  EXPECT_EQ(back.ReadFileBlock(file), 0);
  EXPECT_EQ(back.LengthWL(), 0);
  EXPECT_EQ(back.HullPropulsorType(), 0);
  EXPECT_EQ(back.ChineType(), 1);
  EXPECT_EQ(back.HullConfigType(), 0);
  EXPECT_EQ(file.GetParserErrors(),
            "Hull \"PropulsorType\" [Index]\r\nHull \"LengthWL\" [Float]\r\n"
            "Hull \"PropulsorCountPerHull\" [Integer]");
}

TEST(HullBlock, AnEnumerationOutsideItsListStopsTheWriter) {
  test::ScopedTestServices services;
  clsMVHull hull;
  hull.LetHullHydrodynamicDataSet(3);
  clsMVFileJSON file;
  EXPECT_EQ(hull.WriteFileBlock(file), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "Writing [Hull] block");
  EXPECT_EQ(services.errors.errors[0].number, kErrSubscriptOutOfRange);
}

TEST(HullBlock, CopyIsIndependentButSharesUnitsAndWater) {
  test::LinkedHull h;
  FillDistinct(*h.hull);
  h.hull->LetDisplacement(0);
  h.hull->Displacement();  // leaves an item on the source's stack
  const auto copy = h.hull->CopyClass();
  EXPECT_FALSE(copy->ErrorsFound());
  EXPECT_EQ(copy->Units(), h.units);
  EXPECT_EQ(copy->WaterProperties(), h.water);
  for (const auto& n : kNumbers) EXPECT_EQ(((*copy).*n.get)(-1), ((*h.hull).*n.get)(-1)) << n.key;
  EXPECT_EQ(copy->PropulsorCountPerHull(), 3);
  copy->LetLengthWL(99);
  EXPECT_NE(h.hull->LengthWL(), 99);
  // A change of units through the shared object shows in both.
  h.units->LetLengthIndex(1);
  EXPECT_EQ(copy->LengthWLFormatted(), "99.000");
  EXPECT_TRUE(h.hull->ErrorsFound());
  EXPECT_FALSE(h.hull->ReadFileBlockLegacy("/w/Tug.vl5"));
}

TEST(HullBlock, UnitChangeReexpressesEveryDimension) {
  test::LinkedHull h;  // feet, ft2, long tons
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(100);
  hull.LetVolumeOfAftRun(1000);
  hull.LetAreaWaterplaneOfAftRun(100);
  hull.LetTransomLiftDeviceSpan(2);
  hull.LetDisplacement(10);
  hull.LetPropellerDiameterMax(3);
  hull.LetAngleShaftDeg(8);
  hull.LetBowShapeFactor(0.5);
  hull.LetWLReferenceTrimDeg(1.5);
  hull.LetPropulsorCountPerHull(2);
  hull.LetTransomLiftDeviceCount(1);

  const auto before = h.units->CopyClass();
  h.units->LetLengthIndex(1);
  h.units->LetAreaIndex(1);
  h.units->LetWeightIndex(1);
  h.units->LetPropLengthIndex(3);  // mm
  hull.ConvertAllData(*h.units, *before);
  EXPECT_DOUBLE_EQ(hull.LengthWL(), 30.48);
  // Each conversion is rounded to the project's 10 significant digits.
  EXPECT_NEAR(hull.VolumeOfAftRun(), 1000 * std::pow(0.3048, 3), 1e-8);
  EXPECT_NEAR(hull.AreaWaterplaneOfAftRun(), 100 * 0.3048 * 0.3048, 1e-8);
  EXPECT_DOUBLE_EQ(hull.TransomLiftDeviceSpan(), 2 * 0.3048);
  EXPECT_NEAR(hull.Displacement(), 10 * 1.0160469088, 1e-8);
  EXPECT_NEAR(hull.PropellerDiameterMax(), 3 * 304.8, 1e-8);
  EXPECT_EQ(hull.AngleShaftDeg(), 8);
  EXPECT_EQ(hull.BowShapeFactor(), 0.5);
  EXPECT_EQ(hull.WLReferenceTrimDeg(), 1.5);
  EXPECT_EQ(hull.PropulsorCountPerHull(), 2);
  EXPECT_EQ(hull.TransomLiftDeviceCount(), 1);
}

}  // namespace
}  // namespace varnel
