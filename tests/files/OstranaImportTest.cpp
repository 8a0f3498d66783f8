// The sister program's project file.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "files/ImportFixture.h"

namespace varnel::test {
namespace {

struct OstranaCase {
  const char* name;
  std::vector<TagEdit> edits;
  std::function<double(const ProjectObjects&)> value;
  double expected;
  int32_t result = 1;
};

class OstranaImportTest : public ImportTest {
 protected:
  void Run(const std::vector<OstranaCase>& cases) {
    for (const OstranaCase& c : cases) {
      SCOPED_TRACE(c.name);
      set = NewImportSet();
      EXPECT_EQ(ImportOstrana(c.edits).result, c.result);
      EXPECT_NEAR(c.value(set), c.expected, 1e-9 * std::max(1.0, std::abs(c.expected)));
    }
  }
};

TEST_F(OstranaImportTest, CompleteFileUnderTheMisspeltPropulsionBlock) {
  const ImportReport report = ImportOstrana();
  EXPECT_EQ(report.result, 1);
  EXPECT_EQ(report.outcome, ImportOutcome::Complete);
  EXPECT_EQ(set.project->Source(), "Ostrana 2.1");
  EXPECT_EQ(set.project->ProjectID(), "Harbour tug");
  EXPECT_EQ(set.units->LengthIndex(), 1);
  EXPECT_EQ(set.units->DensityIndex(), 1);
  EXPECT_EQ(set.units->LengthFormat(), "0.00");
  EXPECT_EQ(set.waterProperties->WaterDefinitionIndex(), 0);
  EXPECT_GT(set.waterProperties->Density(), 1000);
  EXPECT_DOUBLE_EQ(set.propeller->Diameter(), 1.8);
  EXPECT_EQ(set.speedPerformance->count(), 3);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(OstranaImportTest, BothPropulsionNamesReadAlike) {
  ASSERT_EQ(ImportOstrana().result, 1);
  const double kt = set.propellerSeries->KTMultiplier();
  const std::string text = Edited(ReadText(ImportFixturePath("HarbourTug.mvf")), {});
  std::string renamed = text;
  renamed.replace(renamed.find("[Proplusion]"), 12, "[Propulsion]");
  set = NewImportSet();
  EXPECT_EQ(ImportFileIntoNewSet(WriteFile(renamed, "renamed.mvf"), ImportFileKind::Ostrana, set, tasks)
                .result,
            1);
  EXPECT_DOUBLE_EQ(set.propellerSeries->KTMultiplier(), kt);
  EXPECT_DOUBLE_EQ(set.propeller->Diameter(), 1.8);
}

TEST_F(OstranaImportTest, Vessel) {
  const auto x = [](const ProjectObjects& p) { return p.hull->XBuoyancyFwdTr(); };
  Run({
      {"XBuoyancy from FP", {Set("Vessel", "XBuoyancy", "22"), Set("Vessel", "LengthWL", "40")}, x, 19},
      {"XBuoyancy from AP", {Set("Project", "XReferenceIndex", "AP"), Set("Vessel", "XBuoyancy", "12.5")}, x, 12.5},
      {"XBuoyancy 0 unchanged", {Set("Vessel", "XBuoyancy", "0")}, x, 0},
      {"bulb height", {}, [](const ProjectObjects& p) { return p.hull->ZBulbAreaSectBelowWL(); }, 1},
      {"chine station at the centre of gravity", {Set("Vessel", "LengthChine", "0")},
       [](const ProjectObjects& p) { return p.hull->FwdStationXPositionFwdTr(); }, 11},
      {"chine station at half the chine", {},
       [](const ProjectObjects& p) { return p.hull->FwdStationXPositionFwdTr(); }, 5},
      {"chine height to the shown decimals", {Set("Vessel", "DraftMoldedMax", "1")},
       [](const ProjectObjects& p) { return p.hull->FwdStationZChineHeightBelowWL(); }, 0.6},
      {"VExtreme", {Set("Vessel", "BowShape", "VExtreme")},
       [](const ProjectObjects& p) { return p.hull->BowShapeFactor(); }, -2},
      {"unknown shape", {Set("Vessel", "BowShape", "Round")},
       [](const ProjectObjects& p) { return p.hull->BowShapeFactor(); }, 1, 0},
      {"Series 62 planing", {Set("Vessel", "DragMethod", "Series 62 planing")},
       [](const ProjectObjects& p) { return p.resistance->HullDragMethod(); }, 34},
      {"planing type", {Set("Vessel", "DragMethod", "Series 62 planing")},
       [](const ProjectObjects& p) { return p.ittc78Expansion->HullHydrodynamicType(); }, 2},
      {"Holtrop type", {}, [](const ProjectObjects& p) { return p.hull->HullHydrodynamicDataSet(); }, 1},
      {"unknown method", {Set("Vessel", "DragMethod", "Hollenbach")},
       [](const ProjectObjects& p) { return p.resistance->HullDragMethod(); }, 0, 0},
      {"drag On", {}, [](const ProjectObjects& p) { return p.resistance->HullDragEnabled(); }, 2},
      {"drag missing", {Remove("Vessel", "DragEnabled")},
       [](const ProjectObjects& p) { return p.resistance->HullDragEnabled(); }, 0, 0},
      {"correlation allowance to 4 digits", {},
       [](const ProjectObjects& p) { return p.ittc78Expansion->CorrelationAllowance(); }, 0.0003512},
      {"no hump multiplier", {},
       [](const ProjectObjects& p) { return p.resistance->HullDragPlaningHumpMultiplierEnabled(); }, 0},
  });
}

TEST_F(OstranaImportTest, AppendageAndWind) {
  const auto a = [](double (clsMVAppendage::*get)(int32_t) const) {
    return [get](const ProjectObjects& p) { return (p.appendage.get()->*get)(-1); };
  };
  Run({
      {"component definition", {}, [](const ProjectObjects& p) { return double(p.appendage->AppendageDefinition()); }, 2},
      {"simple definition", {Set("Appendage", "DragMethod", "Radojcic (simple)")},
       [](const ProjectObjects& p) { return double(p.appendage->AppendageDefinition()); }, 1},
      {"keel area", {}, a(&clsMVAppendage::SkegKeelProjectedArea), 1.5},
      {"ZEffort", {}, a(&clsMVAppendage::ZAppendageBelowWL), 1.5},
      {"ZEffort 0 on a displacement hull", {Set("Appendage", "ZEffort", "0")}, a(&clsMVAppendage::ZAppendageBelowWL), 0},
      {"ZEffort 0 on a planing hull",
       {Set("Appendage", "ZEffort", "0"), Set("Vessel", "DragMethod", "Savitsky planing")},
       a(&clsMVAppendage::ZAppendageBelowWL), 2},
      {"Vee struts", {}, [](const ProjectObjects& p) { return double(p.appendage->StrutCount()); }, 2},
      {"no strut type", {Remove("Appendage", "StrutTypeIndex")},
       [](const ProjectObjects& p) { return double(p.appendage->StrutCount()); }, 0, 0},
      {"skeg from its heights",
       {Set("Appendage", "KeelSpan", "0"), Set("Appendage", "SkegProf", "2"), Set("Appendage", "SkegCount", "1")},
       a(&clsMVAppendage::SkegKeelProjectedArea), 4.5333},  // 8 / 6 x (4 x 0.6 + 0.2 + 0.8), 5 digits
      {"wind height", {}, [](const ProjectObjects& p) { return p.environment->WindHullZAreaAboveWL(); }, 4},
      {"wind shape", {}, [](const ProjectObjects& p) { return double(p.environment->WindSuperstructureShape()); }, 7},
  });
  set = NewImportSet();
  set.environment->LetSeasSignificantWaveHeight(3);
  EXPECT_EQ(ImportOstrana({RemoveBlock("Wind")}).result, 0);
  EXPECT_DOUBLE_EQ(set.environment->SeasSignificantWaveHeight(), 0);
}

TEST_F(OstranaImportTest, PropulsionAndResults) {
  const auto index = [](const ProjectObjects& p) {
    return double(p.speedPerformance->DesignSpeedIndex());
  };
  Run({
      {"max diameter raised", {}, [](const ProjectObjects& p) { return p.propulsion->PropellerDiameterMax(); }, 1.8},
      {"max diameter kept", {Set("Proplusion", "PropDiameterMax", "2")},
       [](const ProjectObjects& p) { return p.propulsion->PropellerDiameterMax(); }, 2},
      {"thrust factor", {}, [](const ProjectObjects& p) { return p.propellerSeries->KTMultiplier(); }, 0.95},
      {"power factor 0", {}, [](const ProjectObjects& p) { return p.propellerSeries->KQMultiplier(); }, 1},
      {"10 %", {}, [](const ProjectObjects& p) { return double(p.propulsion->CavCriteriaMethod()); }, 2},
      {"5 %", {Set("Proplusion", "CavLimitPercent", "5")},
       [](const ProjectObjects& p) { return double(p.propulsion->CavCriteriaMethod()); }, 3},
      {"by power", {}, [](const ProjectObjects& p) { return p.propellerSizing->ReferencePowerBrakePerPropeller(); }, 1200},
      {"by thrust is by total drag", {Set("Proplusion", "LoadIdentity", "Thrust")},
       [](const ProjectObjects& p) { return double(p.propellerSizing->PropellerSizingIdentity()); }, 3},
      {"design point", {}, [](const ProjectObjects& p) { return p.propellerSizing->ReferencePowerDesignPoint(); }, 0.85},
      {"design speed 12", {Set("Results", "Speed", "10,12,14"), Set("Proplusion", "DesignSpeed", "12")}, index, 1},
      {"design speed 13", {Set("Results", "Speed", "10,12,14"), Set("Proplusion", "DesignSpeed", "13")}, index, 2},
      {"Froude number", {}, [](const ProjectObjects& p) { return p.speedPerformance->CoefFroudeLength(0); },
       5 / std::sqrt(9.80665 * 25)},
  });
  EXPECT_NEAR(set.speedPerformance->CoefFroudeLength(0), 0.32, 0.005);
  set = NewImportSet();
  ImportOstrana({Set("Units", "LengthIndex", "Foot")});
  EXPECT_EQ(set.units->DensityIndex(), 0);
  EXPECT_EQ(set.units->ViscosityIndex(), 0);
}

TEST_F(OstranaImportTest, MissingBlocks) {
  set.hull->LetLengthWL(12);
  EXPECT_EQ(ImportOstrana({RemoveBlock("Vessel"), RemoveBlock("Units")}).result, 0);
  EXPECT_DOUBLE_EQ(set.hull->LengthWL(), 12);
  EXPECT_EQ(set.units->LengthIndex(), 0);
  set = NewImportSet();
  EXPECT_EQ(ImportOstrana({RemoveBlock("Results")}).result, 0);
  EXPECT_EQ(set.speedPerformance->count(), 1);
}

}  // namespace
}  // namespace varnel::test
