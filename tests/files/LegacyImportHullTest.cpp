// [Hull] of the legacy import and the hull-only import.
#include <gtest/gtest.h>

#include <cmath>

#include "files/ImportFixture.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel::test {
namespace {

using LegacyHullTest = ImportTest;

TEST_F(LegacyHullTest, CompleteBlock) {
  ASSERT_EQ(ImportLegacy().result, 1);
  const clsMVHull& h = *set.hull;
  EXPECT_DOUBLE_EQ(h.LengthWL(), 100);
  EXPECT_DOUBLE_EQ(h.AreaSectMax(), 8);  // 0.8 x 2 m x 5 m
  EXPECT_DOUBLE_EQ(h.XBuoyancyFwdTr(), 62);
  EXPECT_DOUBLE_EQ(h.XAreaWaterplaneFwdTr(), 57);
  EXPECT_DOUBLE_EQ(h.ZBulbAreaSectBelowWL(), 1.2);  // 2 - 0.2 - 0.6
  EXPECT_DOUBLE_EQ(h.XBulbNoseFwdTr(), 105);
  EXPECT_DOUBLE_EQ(h.BowShapeFactor(), -1);
  EXPECT_DOUBLE_EQ(h.SternShapeFactor(), 0);
  EXPECT_DOUBLE_EQ(h.ZGravityBelowWL(), -1);
  EXPECT_DOUBLE_EQ(h.ZPropulsorBelowWL(), 1.2);
  EXPECT_DOUBLE_EQ(h.FwdStationXPositionFwdTr(), 6);
  // 2 - 1.5 tan 15 deg = 1.598, shown with two decimals.
  EXPECT_DOUBLE_EQ(h.FwdStationZChineHeightBelowWL(), 1.6);
  EXPECT_DOUBLE_EQ(h.AftStationZChineHeightBelowWL(), 1.6);
  EXPECT_DOUBLE_EQ(h.AftStationChineBeam(), 3);
  EXPECT_EQ(h.TransomLiftDeviceType(), 1);  // "No": a wedge
  EXPECT_EQ(h.TransomLiftDeviceCount(), 2);
  EXPECT_DOUBLE_EQ(set.propulsion->GearRatio(), 2.5);
}

TEST_F(LegacyHullTest, EdgeCases) {
  const struct {
    const char* name;
    std::vector<TagEdit> edits;
    double (*value)(const clsMVHull&);
    double expected;
    int32_t result;
  } cases[] = {
      {"MidshiCoef not read with a section area",
       {Set("Hull", "MaxSecArea", "9"), Remove("Hull", "MidshiCoef")},
       [](const clsMVHull& h) { return h.AreaSectMax(); }, 9, 1},
      {"LCBHull 0 keeps the position", {Set("Hull", "LCBHull", "0")},
       [](const clsMVHull& h) { return h.XBuoyancyFwdTr(); }, 0, 1},
      {"VCABulb with draft 4", {Set("Hull", "VCABulb", "1"), Set("Hull", "Draft", "4")},
       [](const clsMVHull& h) { return h.ZBulbAreaSectBelowWL(); }, 2.8, 1},
      {"BowShape in capitals", {Set("Hull", "BowShape", "VSHAPE")},
       [](const clsMVHull& h) { return h.BowShapeFactor(); }, -1, 1},
      {"BowShape in small letters", {Set("Hull", "BowShape", "vshape")},
       [](const clsMVHull& h) { return h.BowShapeFactor(); }, -1, 1},
      {"BowShape unknown", {Set("Hull", "BowShape", "Spoon")},
       [](const clsMVHull& h) { return h.BowShapeFactor(); }, 1, 0},
      {"BowShape missing", {Remove("Hull", "BowShape")},
       [](const clsMVHull& h) { return h.BowShapeFactor(); }, 1, 0},
      {"FlapBehind Yes", {Set("Hull", "FlapBehind", "Yes")},
       [](const clsMVHull& h) { return double(h.TransomLiftDeviceType()); }, 0, 1},
      {"NumFlaps missing", {Remove("Hull", "NumFlaps")},
       [](const clsMVHull& h) { return double(h.TransomLiftDeviceCount()); }, 0, 0},
      {"VCEProp missing", {Remove("Hull", "VCEProp")},
       [](const clsMVHull& h) { return h.ZPropulsorBelowWL(); }, 0, 0},
      {"following keys still read", {Remove("Hull", "VCEProp")},
       [](const clsMVHull& h) { return h.TransomLiftDeviceDeflectionDeg(); }, 4, 0},
      {"no planing length: station at the centre of gravity", {Set("Hull", "LengthCh", "0")},
       [](const clsMVHull& h) { return h.FwdStationXPositionFwdTr(); }, 45, 1},
      {"HullConfig missing", {Remove("Hull", "HullConfig")},
       [](const clsMVHull& h) { return double(h.HullConfigType()); }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set = NewImportSet();
    EXPECT_EQ(ImportLegacy(c.edits).result, c.result);
    EXPECT_NEAR(c.value(*set.hull), c.expected, 1e-9);
  }
}

TEST_F(LegacyHullTest, MissingBlockKeepsTheHullAndReadsTheRest) {
  set.hull->LetLengthWL(33);
  EXPECT_EQ(ImportLegacy({RemoveBlock("Hull")}).result, 0);
  EXPECT_DOUBLE_EQ(set.hull->LengthWL(), 33);
  EXPECT_EQ(set.resistance->HullDragMethod(), 26);
}

TEST_F(LegacyHullTest, ModelFileReadsTheHullAlike) {
  ASSERT_EQ(ImportModel().result, 1);
  EXPECT_DOUBLE_EQ(set.hull->XBuoyancyFwdTr(), 62);
  EXPECT_DOUBLE_EQ(set.hull->AreaSectMax(), 8);
}

class HullOnlyImportTest : public ImportTest {
 protected:
  // An open project in feet with three speeds and calculated drag.
  void SetUp() override {
    ImportTest::SetUp();
    set.units->LetLengthIndex(0);
    set.units->LetAreaIndex(0);
    set.units->LetWeightIndex(0);
    set.waterProperties->SetWaterPropertiesToStandardValues(0);
    set.propulsion->LetShaftEfficiency(0.95);
    set.ittc78Expansion->LetHullFormFactor(1.2);
    clsMVSpeedPerformance& s = *set.speedPerformance;
    s.LetCount(3);
    for (int16_t i = 0; i < 3; ++i) {
      s.LetSpeed(10.0 + 2 * i, i);
      s.LetDragBareHull(50.0 + i, i);
      s.LetCoefDragBareHull(0.003, i);
      s.LetWakeFraction(0.2, i);
    }
  }
  ImportReport ImportHull(const std::vector<TagEdit>& edits = {}) {
    const std::filesystem::path path =
        WriteFile(Edited(ReadText(ImportFixturePath("CoastalPatrol.vl5")), edits));
    return ImportLegacyHullFileReport(path, set);
  }
};

TEST_F(HullOnlyImportTest, TakesTheHullInTheProjectUnits) {
  set.resistance->LetHullDragEnabled(1);
  const ImportReport report = ImportHull({Set("Hull", "LengthWL", "50"), Set("Hull", "ShaftEff", "0.5")});
  EXPECT_EQ(report.result, 1);
  EXPECT_EQ(report.outcome, ImportOutcome::Complete);
  EXPECT_NEAR(set.hull->LengthWL(), 164.042, 5e-4);
  EXPECT_EQ(set.units->LengthIndex(), 0);
  EXPECT_DOUBLE_EQ(set.propulsion->ShaftEfficiency(), 0.95);
  EXPECT_DOUBLE_EQ(set.ittc78Expansion->HullFormFactor(), 0);
  // Salt water both: only the performance warning.
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].location, "Performance data warning");
  const clsMVSpeedPerformance& s = *set.speedPerformance;
  EXPECT_NEAR(s.CoefFroudeLength(0), 10 * 0.514444 / std::sqrt(9.80665 * 50), 1e-4);
  EXPECT_DOUBLE_EQ(s.DragBareHull(1), 0);  // "Calc": recomputed later
  EXPECT_DOUBLE_EQ(s.Speed(2), 14);
}

TEST_F(HullOnlyImportTest, LockKeepsTheDrag) {
  set.resistance->LetHullDragEnabled(2);
  ImportHull();
  EXPECT_DOUBLE_EQ(set.speedPerformance->DragBareHull(1), 51);
  EXPECT_GT(set.speedPerformance->CoefFroudeLength(1), 0);
}

TEST_F(HullOnlyImportTest, FreshWaterFileShowsBothWarnings) {
  ImportHull({Set("Condition", "Rho", "1000"), Set("Condition", "Nu", "1.14E-06")});
  ASSERT_EQ(services.messages.warnings.size(), 2u);
  EXPECT_EQ(services.messages.warnings[0].location, "Water properties warning");
  EXPECT_EQ(services.messages.warnings[1].location, "Performance data warning");
  EXPECT_EQ(set.waterProperties->WaterDefinitionIndex(), 1);
  // The file's 1000 kg/m3 is fresh water: the project holds fresh water's
  // standard values in its own units (slug/ft3 and ft2/s).
  EXPECT_DOUBLE_EQ(set.waterProperties->Density(), 1.9386);
  EXPECT_DOUBLE_EQ(set.waterProperties->Viscosity(), 1.2256e-5);
}

TEST_F(HullOnlyImportTest, WithoutConditionTheWaterStays) {
  const double density = set.waterProperties->Density();
  EXPECT_EQ(ImportHull({RemoveBlock("Condition")}).result, 0);
  EXPECT_DOUBLE_EQ(set.waterProperties->Density(), density);
}

TEST_F(HullOnlyImportTest, VceProp) {
  ImportHull({Set("Hull", "VCEProp", "0")});
  EXPECT_DOUBLE_EQ(set.hull->ZPropulsorBelowWL(), 0);  // a new hull's value, not the draft
}

TEST_F(HullOnlyImportTest, RefusedOrFailedImportsChangeNothing) {
  const std::string before = ProjectDocument(set);
  const struct {
    const char* name;
    std::string text;
    int16_t answer;
  } cases[] = {
      {"no [Hull]", Edited(ReadText(ImportFixturePath("CoastalPatrol.vl5")), {RemoveBlock("Hull")}), 5},
      {"empty file", "", 5},
      {"not a legacy file", "{\"Project\": {}}", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportReport report = ImportLegacyHullFileReport(WriteFile(c.text), set);
    EXPECT_EQ(report.outcome, ImportOutcome::Failed);
    EXPECT_EQ(ProjectDocument(set), before);
    EXPECT_TRUE(services.messages.warnings.empty());
  }
}

}  // namespace
}  // namespace varnel::test
