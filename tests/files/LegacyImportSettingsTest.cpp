// [Resistance], [Other], [Wind], [Seas], [Channel], [System], [Appendages]
// and [OptSystem] of the legacy import, and the model file's resistance.
#include <gtest/gtest.h>

#include <functional>

#include "files/ImportFixture.h"

namespace varnel::test {
namespace {

struct SettingCase {
  const char* name;
  std::vector<TagEdit> edits;
  std::function<double(const ProjectObjects&)> value;
  double expected;
  int32_t result = 1;
  double relativeTolerance = 1e-9;
};

class LegacySettingsTest : public ImportTest {
 protected:
  void Run(const std::vector<SettingCase>& cases) {
    for (const SettingCase& c : cases) {
      SCOPED_TRACE(c.name);
      set = NewImportSet();
      EXPECT_EQ(ImportLegacy(c.edits).result, c.result);
      EXPECT_NEAR(c.value(set), c.expected,
                  c.relativeTolerance * std::max(1.0, std::abs(c.expected)));
    }
  }
};

double HullDragEnabled(const ProjectObjects& p) { return p.resistance->HullDragEnabled(); }
double Method(const ProjectObjects& p) { return p.resistance->HullDragMethod(); }
double HydroType(const ProjectObjects& p) { return p.ittc78Expansion->HullHydrodynamicType(); }
double AppMethod(const ProjectObjects& p) { return p.resistance->AppendageDragMethod(); }
double AppDefinition(const ProjectObjects& p) { return p.appendage->AppendageDefinition(); }
double Interference(const ProjectObjects& p) {
  return p.resistance->HullDragCatamaranInterferenceEnabled();
}

TEST_F(LegacySettingsTest, Resistance) {
  Run({
      {"Calc ends as Lock", {}, HullDragEnabled, 2},
      {"User ends as Lock", {Set("Resistance", "ResCalc", "User")}, HullDragEnabled, 2},
      {"off in small letters", {Set("Resistance", "ResCalc", "off")}, HullDragEnabled, 0},
      {"Radojcic65b", {Set("Resistance", "ResMethod", "Radojcic65b")}, Method, 35},
      {"Radojcic65b is planing", {Set("Resistance", "ResMethod", "Radojcic65b")}, HydroType, 2},
      {"Savitsky", {Set("Resistance", "ResMethod", "Savitsky")}, HydroType, 2},
      {"BSRAFull", {}, Method, 26},
      {"BSRAFull is CT based", {}, HydroType, 1},
      {"unknown method", {Set("Resistance", "ResMethod", "Holtrop2000")}, Method, 0, 0},
      {"Basic", {Set("Resistance", "AppMethod", "Basic")}, AppMethod, 8},
      {"Basic is component", {Set("Resistance", "AppMethod", "Basic")}, AppDefinition, 2},
      {"Holtrop88", {}, AppMethod, 5},
      {"Holtrop88 is component", {}, AppDefinition, 2},
      {"BlountFox", {Set("Resistance", "AppMethod", "BlountFox")}, AppMethod, 2},
      {"BlountFox is simple", {Set("Resistance", "AppMethod", "BlountFox")}, AppDefinition, 1},
      {"percentage", {Set("Resistance", "AppMethod", "DummyForPercentage")}, AppDefinition, 0},
      {"BlountFact 0.75", {},
       [](const ProjectObjects& p) { return p.resistance->HullDragPlaningHumpMultiplierApplyFactor(); }, 1},
      {"BlountFact 0.76", {Set("Resistance", "BlountFact", "0.76")},
       [](const ProjectObjects& p) { return p.resistance->HullDragPlaningHumpMultiplierApplyFactor(); }, 0},
      {"interference User stays off", {Set("Resistance", "InterfereCtCalc", "User")}, Interference, 0},
      {"interference Calc", {Set("Resistance", "InterferePlaningCalc", "Calc")}, Interference, 1},
      {"ModShipCa to 4 digits", {},
       [](const ProjectObjects& p) { return p.ittc78Expansion->CorrelationAllowance(); }, 0.0004123},
      {"reference ship kept as text", {},
       [](const ProjectObjects& p) { return double(p.resistance->HullDragReferenceShip() == "C:\\Ships\\Reference.ship"); }, 1},
      {"empty CorrFile is no failure", {Set("Resistance", "CorrFile", "")},
       [](const ProjectObjects& p) { return p.resistance->HullDragExpansionDetail(); }, 1},
      {"CorrFile does not clear an earlier fault",
       {Set("Resistance", "ResTechniq", "Guess"), Set("Resistance", "CorrFile", "")},
       [](const ProjectObjects& p) { return p.resistance->HullDragTechnique(); }, 0, 0},
  });
}

TEST_F(LegacySettingsTest, MissingResistanceBlockKeepsTheSettings) {
  set.resistance->LetHullDragMethod(12);
  set.resistance->LetHullDragMethodCheckVessel(0);
  EXPECT_EQ(ImportLegacy({RemoveBlock("Resistance")}).result, 0);
  EXPECT_EQ(set.resistance->HullDragMethod(), 12);
  EXPECT_EQ(set.resistance->HullDragMethodCheckVessel(), 0);
}

TEST_F(LegacySettingsTest, ModelFile) {
  const struct {
    const char* name;
    std::vector<TagEdit> edits;
    double formFactor;
    int32_t expansion;
    int32_t result;
  } cases[] = {
      {"form factor 1.15", {}, 1.15, 1, 1},
      {"form factor 0", {Set("Resistance", "3dFormFact", "0")}, 1.0, 0, 1},
      {"no blocks", {RemoveBlock("Resistance"), RemoveBlock("Results")}, 1.0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set = NewImportSet();
    set.resistance->LetHullDragMethod(12);
    EXPECT_EQ(ImportModel(c.edits).result, c.result);
    EXPECT_DOUBLE_EQ(set.ittc78Expansion->HullFormFactor(), c.formFactor);
    EXPECT_EQ(set.resistance->HullDragITTC78ExpansionEnabled(), c.expansion);
    EXPECT_EQ(set.resistance->HullDragTechnique(), 3);
    EXPECT_EQ(set.resistance->HullDragExpansionDetail(), 1);
    EXPECT_EQ(set.resistance->HullDragFormFactorKMultEnabled(), 0);
    EXPECT_EQ(set.resistance->HullDragMethod(), 12);  // a model file leaves the method
  }
  set = NewImportSet();
  ImportModel();
  EXPECT_EQ(set.ittc78Expansion->HullHydrodynamicType(), 1);
  EXPECT_DOUBLE_EQ(set.ittc78Expansion->ModelLengthWL(), 4.5);
  EXPECT_EQ(tasks.Count, 0);
  EXPECT_DOUBLE_EQ(set.propulsion->FixedEngineRPM(), 0);  // [System] is not read
}

TEST_F(LegacySettingsTest, Environment) {
  const auto env = [](double (clsMVEnvironment::*get)(int32_t) const) {
    return [get](const ProjectObjects& p) { return (p.environment.get()->*get)(-1); };
  };
  const auto shape = [](const ProjectObjects& p) {
    return double(p.environment->WindSuperstructureShape());
  };
  Run({
      {"FreeStream", {}, [](const ProjectObjects& p) { return double(p.environment->WindGradientCorr()); }, 1},
      {"OnHull", {Set("Wind", "WindLoc", "OnHull")},
       [](const ProjectObjects& p) { return double(p.environment->WindGradientCorr()); }, 0},
      {"VCEHulArea 6, draft 2", {}, env(&clsMVEnvironment::WindHullZAreaAboveWL), 4},
      {"VCEHulArea 1", {Set("Wind", "VCEHulArea", "1")}, env(&clsMVEnvironment::WindHullZAreaAboveWL), -1},
      {"VCEHulArea 0", {Set("Wind", "VCEHulArea", "0")}, env(&clsMVEnvironment::WindHullZAreaAboveWL), 0},
      {"Passenger", {}, shape, 7},
      {"tanker", {Set("Wind", "Category", "tanker")}, shape, 1},
      {"Yacht", {Set("Wind", "Category", "Yacht")}, shape, 4, 0},
      {"superstructure profile 0", {}, env(&clsMVEnvironment::WindSuperstructureProfileArea), 0},
      {"no channel width: shallow water", {},
       [](const ProjectObjects& p) { return double(p.environment->ShallowWaterType()); }, 0},
      {"channel width: restricted", {Set("Channel", "ChanWidth", "40")},
       [](const ProjectObjects& p) { return double(p.environment->ShallowWaterType()); }, 1},
      {"margin", {}, [](const ProjectObjects& p) { return double(p.resistance->MarginDragBasis()); }, 1},
  });
  set = NewImportSet();
  set.environment->LetSeasSignificantWaveHeight(2.5);
  EXPECT_EQ(ImportLegacy({RemoveBlock("Seas")}).result, 0);
  EXPECT_DOUBLE_EQ(set.environment->SeasSignificantWaveHeight(), 2.5);
}

TEST_F(LegacySettingsTest, System) {
  const auto rpm = [](const ProjectObjects& p) { return p.propulsion->FixedEngineRPM(); };
  const auto hullType = [](const ProjectObjects& p) { return double(p.hull->HullPropulsorType()); };
  const auto kt = [](const ProjectObjects& p) { return p.propellerSeries->KTMultiplier(); };
  const auto correction = [](const ProjectObjects& p) {
    return double(p.propellerSeries->KTKQCorrection());
  };
  Run({
      {"WakeFrCalc Calc", {}, [](const ProjectObjects& p) { return double(p.propulsion->PropulsionInteractionEnabled()); }, 2},
      {"WakeFrMeth UDenCargo", {Set("System", "WakeFrMeth", "UDenCargo")},
       [](const ProjectObjects& p) { return double(p.propulsion->PropulsionInteractionMethod()); }, 3},
      {"FixedPropRPM with gear", {}, rpm, 1500},
      {"FixedEngRPM kept", {Set("System", "FixedEngRPM", "1800"), Remove("System", "FixedPropRPM")}, rpm, 1800},
      {"waterjet", {Set("System", "PropType", "WaterJet")}, hullType, 2},
      {"SP series", {Set("System", "PropSeries", "SPSeries")}, hullType, 1},
      {"B series", {}, hullType, 0},
      {"KtFactor with StdKtFact On", {Set("System", "KtFactor", "1.05")}, kt, 1},
      {"KtFactor with StdKtFact Off", {Set("System", "KtFactor", "1.05"), Set("System", "StdKtFact", "Off")}, kt, 1.05},
      {"KT-KQ standard", {}, correction, 0},
      {"KT-KQ custom", {Set("System", "KtFactor", "1.05"), Set("System", "StdKtFact", "Off")}, correction, 1},
      {"KT-KQ custom without cavitation breakdown", {Set("System", "CavBreak", "Off")}, correction, 1},
      {"PropCup 2 mm in mm", {}, [](const ProjectObjects& p) { return p.propeller->CupDrop(); }, 2},
      {"roughness on", {}, [](const ProjectObjects& p) { return double(p.propulsion->RoughnessEnabled()); }, 1},
      {"roughness off", {Set("Resistance", "Roughness", "0")},
       [](const ProjectObjects& p) { return double(p.propulsion->RoughnessEnabled()); }, 0},
  });
  set = NewImportSet();
  ImportLegacy({Set("Units", "PropLength", "Inch")});
  EXPECT_NEAR(set.propeller->CupDrop(), 0.07874, 5e-6);
}

TEST_F(LegacySettingsTest, Appendages) {
  const auto a = [](double (clsMVAppendage::*get)(int32_t) const) {
    return [get](const ProjectObjects& p) { return (p.appendage.get()->*get)(-1); };
  };
  const auto count = [](int16_t (clsMVAppendage::*get)() const) {
    return [get](const ProjectObjects& p) { return double((p.appendage.get()->*get)()); };
  };
  Run({
      {"VCEApp 0.5, draft 2", {}, a(&clsMVAppendage::ZAppendageBelowWL), 1.5},
      {"VCEApp 3", {Set("Appendages", "VCEApp", "3")}, a(&clsMVAppendage::ZAppendageBelowWL), -1},
      {"VCEApp missing", {Remove("Appendages", "VCEApp")}, a(&clsMVAppendage::ZAppendageBelowWL), 0, 0},
      {"ApDragMult turns Hadler into Kirkman",
       {Set("Resistance", "AppMethod", "Hoerner"), Set("Appendages", "ApDragMult", "1.2")}, AppMethod, 6},
      {"ApDragMult 1 keeps Hadler", {Set("Resistance", "AppMethod", "Hoerner")}, AppMethod, 7},
      {"ShaftSurf over two propulsors", {}, a(&clsMVAppendage::ShaftWettedSurface), 5},
      {"ShaftSurf with NumProps 0", {Set("System", "NumProps", "0")}, a(&clsMVAppendage::ShaftWettedSurface), 10},
      {"ShaftSurf without NumProps", {Remove("System", "NumProps")}, a(&clsMVAppendage::ShaftWettedSurface), 10, 0},
      {"ShaftSurf 0 from the cylinder", {Set("Appendages", "ShaftSurf", "0")},
       a(&clsMVAppendage::ShaftWettedSurface), 6.2832},
      {"struts per propulsor", {}, count(&clsMVAppendage::StrutCount), 2},
      {"strut surface per strut", {}, a(&clsMVAppendage::StrutWettedSurface), 2},
      {"no strut", {Set("Appendages", "StrutChord", "0"), Set("Appendages", "ShaBraSurf", "0")},
       count(&clsMVAppendage::StrutCount), 0},
      // Worked in feet to 5 digits (9.8425 ft), then converted back.
      {"strut span from the area", {}, a(&clsMVAppendage::StrutSpan), 3, 1, 1e-5},
      {"rudder behind: one per propulsor", {}, count(&clsMVAppendage::RudderCount), 2},
      {"rudder surface per rudder", {}, a(&clsMVAppendage::RudderWettedSurface), 4},
      {"rudder aft of skeg",
       {Set("Appendages", "NumRudders", "1"), Set("Appendages", "RudInDisk", "No"), Set("Appendages", "RudderCoef", "1.5")},
       count(&clsMVAppendage::RudderCount), 1},
      {"rudder aft of skeg keeps the surface",
       {Set("Appendages", "NumRudders", "1"), Set("Appendages", "RudInDisk", "No"), Set("Appendages", "RudderCoef", "1.5")},
       a(&clsMVAppendage::RudderWettedSurface), 8},
      {"RudChord ignored", {}, a(&clsMVAppendage::RudderRootChord), 1.3},
      {"RudChord used", {Set("Appendages", "RudRootChord", "0")}, a(&clsMVAppendage::RudderTipChord), 1.1},
      {"keel", {Set("Appendages", "KlRootChord", "2"), Set("Appendages", "KeelSpan", "1.5")},
       [](const ProjectObjects& p) { return double(p.appendage->SkegKeelType()); }, 1},
      {"skeg with a profile", {}, count(&clsMVAppendage::SkegKeelCount), 1},
      {"keel span from the skeg profile", {Set("Appendages", "KlRootChord", "2")},
       a(&clsMVAppendage::KeelSpan), 3, 1, 1e-5},
      {"fins", {}, a(&clsMVAppendage::StabilizerWettedSurface), 3},
      {"two fins", {}, count(&clsMVAppendage::StabilizerCount), 2},
      {"no fins", {Set("Appendages", "FinStaSurf", "0")}, count(&clsMVAppendage::StabilizerCount), 0},
      {"thruster", {}, count(&clsMVAppendage::TunnelThrusterCount), 1},
      {"no further drag area", {}, count(&clsMVAppendage::MiscAppendageCount), 0},
      {"stabilizer multiplier", {}, a(&clsMVAppendage::StabilizerDynamicMultiplier), 1},
  });
}

TEST_F(LegacySettingsTest, OptSystem) {
  const auto power = [](const ProjectObjects& p) {
    return p.propellerSizing->ReferencePowerBrakePerPropeller();
  };
  Run({
      {"by power", {}, power, 1000 / (0.97 * 0.98)},
      {"design point", {}, [](const ProjectObjects& p) { return p.propellerSizing->ReferencePowerDesignPoint(); }, 0.85},
      {"gear efficiency 0", {Set("Hull", "GearEff", "0")}, power, 1000 / 0.98},
      {"by thrust", {Set("OptSystem", "Identity", "Thrust"), Set("OptSystem", "DesignLoad", "50")},
       [](const ProjectObjects& p) { return p.propellerSizing->ReferenceThrustPerPropeller(); }, 50},
      {"missing identity: thrust", {Remove("OptSystem", "Identity")},
       [](const ProjectObjects& p) { return p.propellerSizing->ReferenceThrustPerPropeller(); }, 1000, 0},
      {"Size", {}, [](const ProjectObjects& p) { return double(p.propellerSizing->DiameterSolution()); }, 1},
      {"keep", {}, [](const ProjectObjects& p) { return double(p.propellerSizing->PitchMeanSolution()); }, 0},
      {"max diameter raised", {}, [](const ProjectObjects& p) { return p.propulsion->PropellerDiameterMax(); }, 1400},
      {"max diameter kept", {Set("OptSystem", "MaxPropDiam", "1600")},
       [](const ProjectObjects& p) { return p.propulsion->PropellerDiameterMax(); }, 1600},
  });
  set = NewImportSet();
  ImportLegacy();
  EXPECT_NEAR(set.propellerSizing->ReferencePowerBrakePerPropeller(), 1051.967, 5e-4);
}

}  // namespace
}  // namespace varnel::test
