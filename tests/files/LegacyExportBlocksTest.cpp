// The blocks of the legacy project file, one table of cases per block: each
// case changes only what it needs on its own copy of the sample and names
// the tags it expects (std::nullopt: the key is not in the block).
#include <gtest/gtest.h>

#include <functional>

#include "LegacyExportFixture.h"
#include "files/dialect/clsMVFileINI.h"

namespace varnel::test {
namespace {

using Change = std::function<void(ProjectObjects&)>;

struct TagCase {
  std::string name;
  Change change;
  std::vector<std::pair<std::string, std::optional<std::string>>> tags;
};

class LegacyBlockTest : public ::testing::Test {
 protected:
  // Runs each case on a fresh sample; every export must be complete.
  void ExpectBlock(const std::string& block, const std::vector<TagCase>& cases) {
    for (const TagCase& c : cases) {
      SCOPED_TRACE(block + ": " + c.name);
      ProjectObjects p = LoadCalculatedSample();
      c.change(p);
      ASSERT_EQ(ExportLegacyVL5File(file, p, TaskListData{}, kTestVersion), 1);
      const LegacyFile legacy = ReadLegacyFile(file);
      for (const auto& [key, value] : c.tags) EXPECT_EQ(legacy.Value(block, key), value) << key;
    }
    EXPECT_TRUE(services.errors.errors.empty());
  }

  ScopedTestServices services;
  TempDir dir;
  std::filesystem::path file = dir.path() / "ship.vl5";
};

TEST_F(LegacyBlockTest, Units) {
  ExpectBlock("Units", {
      {"metric", [](ProjectObjects& p) {
         p.units->LetLengthIndex(1);
         p.units->LetAreaIndex(1);
         p.units->LetWeightIndex(1);
         p.units->LetSpeedIndex(0);
         p.units->LetDensityIndex(1);
       },
       {{"Length", "Meter"}, {"Area", "SqMeter"}, {"Weight", "MetricTon"}, {"Speed", "Knot"},
        {"Density", "KgPerCuM"}}},
      {"square inches, watts", [](ProjectObjects& p) {
         p.units->LetAreaIndex(2);
         p.units->LetPowerIndex(2);
         p.units->LetTorqueIndex(4);
       },
       {{"Area", "Dummy2"}, {"Power", "Dummy2"}, {"Torque", "Dummy4"}}},
      {"square millimetres, user-defined power", [](ProjectObjects& p) {
         p.units->LetAreaIndex(3);
         p.units->LetPowerIndex(3);
       },
       {{"Area", "Dummy3"}, {"Power", "Dummy3"}}},
      {"decimals", [](ProjectObjects& p) {
         p.units->LetLengthFormat("0.000");
         p.units->LetAreaFormat("0.0##");
         p.units->LetWeightFormat("0.000000");
         p.units->LetSpeedFormat("#,##0.00");
       },
       {{"LengthDecimal", "3"}, {"AreaDecimal", "0"}, {"WeightDecimal", "6"},
        {"SpeedDecimal", "0"}}},
  });
}

TEST_F(LegacyBlockTest, ConditionInTheCurrentDensityUnit) {
  const double slugs = MakeProjectObjects().units->ConvertUnitDensity(1025.5, 0, 1);
  const auto water = [](int32_t densityUnit) {
    return [densityUnit](ProjectObjects& p) {
      p.units->LetDensityIndex(densityUnit);
      p.waterProperties->LetDensity(1025.5, 1);  // the same water in every case
    };
  };
  ExpectBlock("Condition", {
      {"kg/m3", water(1), {{"Rho", "1025.5"}}},
      {"slug/ft3", water(0), {{"Rho", clsMVFileINI::FloatText(slugs)}}},
  });
}

TEST_F(LegacyBlockTest, HullReferenceFramesAndClasses) {
  const auto hull = [](std::function<void(clsMVHull&)> change) {
    return [change](ProjectObjects& p) {
      p.hull->LetLengthWL(100);
      p.hull->LetDraftSubmergedMax(6);
      change(*p.hull);
    };
  };
  ExpectBlock("Hull", {
      {"centres forward of the transom", hull([](clsMVHull& h) {
         h.LetXBuoyancyFwdTr(48);
         h.LetXAreaWaterplaneFwdTr(46);
         h.LetXBulbNoseFwdTr(103);
         h.LetZBulbAreaSectBelowWL(4.5);
         h.LetZGravityBelowWL(2);
       }),
       {{"LengthPP", "100"}, {"LengthWL", "100"}, {"LCBHull", "52"}, {"LCFHull", "54"},
        {"LengthFore", "3"}, {"VCABulb", "1.5"}, {"VCGHull", "4"}}},
      {"positions not given", hull([](clsMVHull& h) {
         h.LetXBuoyancyFwdTr(0);
         h.LetXAreaWaterplaneFwdTr(0);
         h.LetXBulbNoseFwdTr(0);
       }),
       {{"LCBHull", "0"}, {"LCFHull", "0"}, {"LengthFore", "0"}}},
      {"negative positions", hull([](clsMVHull& h) {
         h.LetXBuoyancyFwdTr(-2);
         h.LetXAreaWaterplaneFwdTr(-2);
       }),
       {{"LCBHull", "0"}, {"LCFHull", "102"}}},
      {"shapes 0.7 / -1.0", hull([](clsMVHull& h) {
         h.LetBowShapeFactor(0.7);
         h.LetSternShapeFactor(-1.0);
       }),
       {{"BowShape", "UShape"}, {"SternShape", "VShape"}}},
      {"shapes 0.2 / -1.6", hull([](clsMVHull& h) {
         h.LetBowShapeFactor(0.2);
         h.LetSternShapeFactor(-1.6);
       }),
       {{"BowShape", "Normal"}, {"SternShape", "VExtreme"}}},
      {"shapes -0.6 / 0.2", hull([](clsMVHull& h) {
         h.LetBowShapeFactor(-0.6);
         h.LetSternShapeFactor(0.2);
       }),
       {{"BowShape", "VShape"}, {"SternShape", "Normal"}}},
      {"borders 0.5 / 0.5", hull([](clsMVHull& h) {
         h.LetBowShapeFactor(0.5);
         h.LetSternShapeFactor(0.5);
       }),
       {{"BowShape", "UShape"}, {"SternShape", "UShape"}}},
      {"borders -0.5 / -0.5", hull([](clsMVHull& h) {
         h.LetBowShapeFactor(-0.5);
         h.LetSternShapeFactor(-0.5);
       }),
       {{"BowShape", "VShape"}, {"SternShape", "VShape"}}},
      {"border -1.5", hull([](clsMVHull& h) {
         h.LetBowShapeFactor(-1.5);
         h.LetSternShapeFactor(-1.5);
       }),
       {{"BowShape", "VShape"}, {"SternShape", "VExtreme"}}},
      {"interceptors", hull([](clsMVHull& h) {
         h.LetTransomLiftDeviceType(2);
         h.LetTransomLiftDeviceCount(2);
       }),
       {{"NumFlaps", "0"}, {"FlapBehind", "No"}}},
      {"flaps", hull([](clsMVHull& h) {
         h.LetTransomLiftDeviceType(0);
         h.LetTransomLiftDeviceCount(2);
       }),
       {{"NumFlaps", "2"}, {"FlapBehind", "Yes"}}},
      {"wedges", hull([](clsMVHull& h) {
         h.LetTransomLiftDeviceType(1);
         h.LetTransomLiftDeviceCount(2);
       }),
       {{"NumFlaps", "2"}, {"FlapBehind", "No"}}},
      {"data sets", hull([](clsMVHull& h) {
         h.LetHullHydrodynamicDataSet(0);
         h.LetChineType(1);
         h.LetHullConfigType(1);
       }),
       {{"HullType", "Ctbased"}, {"ChineType", "HardChine"}, {"HullConfig", "Catamaran"},
        {"WLAftOfFP", "0"}, {"Trim", "0"}}},
  });
}

TEST_F(LegacyBlockTest, AppendageMultipliersAndFormFactors) {
  const auto appendage = [](std::function<void(ProjectObjects&, clsMVAppendage&)> change) {
    return [change](ProjectObjects& p) {
      p.appendage->LetShaftWettedSurface(3);
      p.appendage->LetStrutWettedSurface(1.5);
      p.appendage->LetRudderWettedSurface(4);
      change(p, *p.appendage);
    };
  };
  ExpectBlock("Appendages", {
      {"no propulsor count", appendage([](ProjectObjects& p, clsMVAppendage&) {
         p.propulsion->LetPropulsorCountPerHull(0);
       }),
       {{"ShaftSurf", "3"}, {"ShaBraSurf", "1.5"}}},
      {"two propulsors", appendage([](ProjectObjects& p, clsMVAppendage&) {
         p.propulsion->LetPropulsorCountPerHull(2);
       }),
       {{"ShaftSurf", "6"}, {"ShaBraSurf", "3"}}},
      {"no rudder count, aft of skeg", appendage([](ProjectObjects&, clsMVAppendage& a) {
         a.LetRudderCount(0);
         a.LetRudderType(2);
       }),
       {{"RudderSurf", "4"}, {"NumRudders", "0"}, {"RudderCoef", "1.35"}}},
      {"no rudder count, balanced, two propulsors",
       appendage([](ProjectObjects& p, clsMVAppendage& a) {
         a.LetRudderCount(0);
         a.LetRudderType(0);
         p.propulsion->LetPropulsorCountPerHull(2);
       }),
       {{"RudderSurf", "8"}, {"NumRudders", "0"}, {"RudderCoef", "2.5"}}},
      {"no rudder count, balanced, no propulsors",
       appendage([](ProjectObjects& p, clsMVAppendage& a) {
         a.LetRudderCount(0);
         a.LetRudderType(1);
         p.propulsion->LetPropulsorCountPerHull(0);
       }),
       {{"RudderSurf", "8"}, {"NumRudders", "0"}, {"RudderCoef", "3.5"}}},
      {"three rudders", appendage([](ProjectObjects& p, clsMVAppendage& a) {
         a.LetRudderCount(3);
         a.LetRudderType(7);
         p.propulsion->LetPropulsorCountPerHull(0);
       }),
       {{"RudderSurf", "12"}, {"NumRudders", "3"}, {"RudderCoef", "2.5"}}},
      {"two struts, keel", appendage([](ProjectObjects&, clsMVAppendage& a) {
         a.LetStrutCount(2);
         a.LetSkegKeelType(1);
       }),
       {{"VStrut", "Yes"}, {"SkegCoef", "2.8"}}},
      {"one strut, skeg", appendage([](ProjectObjects&, clsMVAppendage& a) {
         a.LetStrutCount(1);
         a.LetSkegKeelType(0);
       }),
       {{"VStrut", "No"}, {"SkegCoef", "1.75"}}},
      {"bulb with a diameter only", appendage([](ProjectObjects&, clsMVAppendage& a) {
         a.LetKeelBulbDiameter(1.2);
         a.LetKeelBulbLength(0);
       }),
       {{"Bulb", "Off"}, {"BulbDiam", "1.2"}, {"BulbLength", "0"}}},
      {"bulb", appendage([](ProjectObjects&, clsMVAppendage& a) {
         a.LetKeelBulbDiameter(1.2);
         a.LetKeelBulbLength(3);
       }),
       {{"Bulb", "On"}, {"Wings", "Off"}, {"WingTCRatio", "0"}}},
      {"shaft angle 0, no thruster", appendage([](ProjectObjects& p, clsMVAppendage& a) {
         p.propulsion->LetAngleShaftDeg(0);
         a.LetTunnelThrusterCount(0);
       }),
       {{"ShaftCoef", "1.2"}, {"BowThrCoef", ".0075"}}},
      {"shaft angle 10, two thrusters", appendage([](ProjectObjects& p, clsMVAppendage& a) {
         p.propulsion->LetAngleShaftDeg(10);
         a.LetTunnelThrusterCount(2);
       }),
       {{"ShaftCoef", "2"}, {"BowThrCoef", ".015"}}},
      {"beam 0", appendage([](ProjectObjects& p, clsMVAppendage&) { p.hull->LetBeamWLMax(0); }),
       {{"KlCanoeDiam", "0"}}},
  });
}

TEST_F(LegacyBlockTest, WindCategoriesAndHeights) {
  const char* const categories[] = {"Cargo", "Tanker", "Cargo", "Passenger",
                                    "Cargo", "Cargo",  "Cargo", "Passenger"};
  std::vector<TagCase> cases;
  for (int32_t shape = 0; shape < 8; ++shape) {
    cases.push_back(
        {"shape " + std::to_string(shape),
         [shape](ProjectObjects& p) { p.environment->LetWindSuperstructureShape(shape); },
         {{"Category", categories[shape]}}});
  }
  cases.push_back({"heights", [](ProjectObjects& p) {
                     p.hull->LetDraftSubmergedMax(6);
                     p.environment->LetWindHullZAreaAboveWL(0);
                     p.environment->LetWindSuperstructureZAreaAboveWL(3.5);
                     p.environment->LetWindGradientCorr(1);
                   },
                   {{"VCEHulArea", "6"}, {"VCESupArea", "9.5"}, {"WindLoc", "FreeStream"},
                    {"LCELonArea", "0"}}});
  ExpectBlock("Wind", cases);
}

TEST_F(LegacyBlockTest, ResistanceWords) {
  std::vector<TagCase> cases;
  const char* const switches[] = {"Off", "User", "User", "User"};
  for (int32_t setting = 0; setting < 4; ++setting) {
    cases.push_back({"component setting " + std::to_string(setting),
                     [setting](ProjectObjects& p) {
                       p.resistance->LetHullDragEnabled(setting);
                       p.resistance->LetAppendageDragEnabled(setting);
                       p.resistance->LetWindDragEnabled(setting);
                       p.resistance->LetSeasDragEnabled(setting);
                       p.resistance->LetChannelDragEnabled(setting);
                       p.resistance->LetMarginDragEnabled(setting);
                     },
                     {{"ResCalc", switches[setting]}, {"AppCalc", switches[setting]},
                      {"WindCalc", switches[setting]}, {"SeasCalc", switches[setting]},
                      {"ChanCalc", switches[setting]}, {"MarginCalc", switches[setting]}}});
  }
  cases.push_back({"interference on a monohull", [](ProjectObjects& p) {
                     p.hull->LetHullConfigType(0);
                     p.resistance->LetHullDragCatamaranInterferenceEnabled(1);
                   },
                   {{"InterfereCtCalc", "Off"}, {"InterferePlaningCalc", "Off"}}});
  cases.push_back({"interference on a catamaran", [](ProjectObjects& p) {
                     p.hull->LetHullConfigType(1);
                     p.resistance->LetHullDragCatamaranInterferenceEnabled(1);
                   },
                   {{"InterfereCtCalc", "Calc"}, {"InterferePlaningCalc", "Calc"}}});
  const struct {
    int32_t value;
    const char* cfType;
    const char* appMethod;
  } methods[] = {{0, "ITTC57", "Holtrop88"}, {1, "ATTC", "Radojcic"}, {3, "ITTC57", "Holtrop88"},
                 {4, "ITTC57", "Holtrop88"}, {5, "Froude", "Holtrop88"}};
  for (const auto& m : methods) {
    cases.push_back({"method " + std::to_string(m.value),
                     [value = m.value](ProjectObjects& p) {
                       p.ittc78Expansion->LetHullFrictionLine(value);
                       p.resistance->LetAppendageDragMethod(value);
                     },
                     {{"CfType", m.cfType}, {"AppMethod", m.appMethod}}});
  }
  cases.push_back({"Kirkman, workboat, hump half", [](ProjectObjects& p) {
                     p.resistance->LetAppendageDragMethod(6);
                     p.resistance->LetSeasDragMethod(4);
                     p.resistance->LetHullDragPlaningHumpMultiplierApplyFactor(1);
                   },
                   {{"AppMethod", "Hoerner"}, {"SeasMethod", "NavSea"}, {"BlountFact", ".5"}}});
  cases.push_back({"Hadler, small naval series, hump full", [](ProjectObjects& p) {
                     p.resistance->LetAppendageDragMethod(7);
                     p.resistance->LetSeasDragMethod(0);
                     p.resistance->LetHullDragPlaningHumpMultiplierApplyFactor(0);
                   },
                   {{"AppMethod", "Hoerner"}, {"SeasMethod", "NavSea"}, {"BlountFact", "1"}}});
  cases.push_back({"imperial project", [](ProjectObjects& p) {
                     p.units->LetLengthIndex(0);
                     p.ittc78Expansion->LetHullRoughnessMM(0.15);
                     p.resistance->LetHullDragMethod(35);
                   },
                   {{"Roughness", ".15"}, {"ResMethod", "Radojcic65b"}, {"CorrPredTo", "RWave"},
                    {"ViscExpansion", "Custom"}, {"NetMethod", "BottomTrawl"}}});
  ExpectBlock("Resistance", cases);
}

TEST_F(LegacyBlockTest, SystemWordsAndSwitches) {
  ExpectBlock("System", {
      {"Lock with Prediction", [](ProjectObjects& p) {
         p.propulsion->LetPropulsionInteractionEnabled(2);
         p.propulsion->LetPropulsionInteractionTechnique(0);
         p.propulsion->LetPropulsionInteractionMethod(6);
       },
       {{"WakeFrCalc", "User"}, {"ThrustDCalc", "User"}, {"RelRotCalc", "User"},
        {"WakeFrMeth", "Holtrop84"}, {"ThrustDMeth", "Holtrop84"}, {"RelRotMeth", "Holtrop84"}}},
      {"Calc with Defined", [](ProjectObjects& p) {
         p.propulsion->LetPropulsionInteractionEnabled(1);
         p.propulsion->LetPropulsionInteractionTechnique(3);
         p.propulsion->LetPropulsionInteractionMethod(9);
       },
       {{"WakeFrCalc", "Off"}, {"ThrustDCalc", "Off"}, {"RelRotCalc", "Off"},
        {"WakeFrMeth", "Series62"}, {"ThrustDMeth", "Series62"}, {"RelRotMeth", "BasicPlaning"}}},
      {"SSPA cargo", [](ProjectObjects& p) { p.propulsion->LetPropulsionInteractionMethod(2); },
       {{"WakeFrMeth", "SSPACargo"}, {"RelRotMeth", "Basic"}}},
      {"Andersen", [](ProjectObjects& p) { p.propulsion->LetPropulsionInteractionMethod(3); },
       {{"WakeFrMeth", "UDenCargo"}, {"RelRotMeth", "Basic"}}},
      {"CRP, fixed engine RPM, fixed RPM", [](ProjectObjects& p) {
         p.propeller->LetPropellerType(2);
         p.propulsion->LetAnalysisTypeMethod(2);
         p.propulsion->LetCPPMethod(0);
       },
       {{"PitchType", "FPP"}, {"EquilRPM", "FixedRPM"}, {"CPPmeth", "FixedRPM"}}},
      {"standard multipliers", [](ProjectObjects& p) {
         p.propellerSeries->LetKTMultiplier(1);
         p.propellerSeries->LetKQMultiplier(1);
       },
       {{"KtFactor", "1"}, {"StdKtFact", "On"}, {"StdKqFact", "On"}, {"Description", ""}}},
      {"changed multipliers", [](ProjectObjects& p) {
         p.propellerSeries->LetKTMultiplier(1.05);
         p.propellerSeries->LetKQMultiplier(0.98);
       },
       {{"KtFactor", "1.05"}, {"StdKtFact", "Off"}, {"KqFactor", ".98"}, {"StdKqFact", "Off"}}},
  });
}

TEST_F(LegacyBlockTest, OptSystemSizing) {
  const auto sizing = [](int32_t identity) {
    return [identity](ProjectObjects& p) {
      p.propellerSizing->LetPropellerSizingIdentity(identity);
      p.propellerSizing->LetReferencePowerBrakePerPropeller(1000);
      p.propellerSizing->LetReferencePowerDesignPoint(0.9);
      p.propellerSizing->LetReferenceThrustPerPropeller(50);
      p.propellerSizing->LetReferenceThrustDesignPoint(0.85);
      p.propellerSizing->LetReferenceEngineRPMDesignPoint(0.85);
      p.propulsion->LetGearEfficiency(0.97);
      p.propulsion->LetShaftEfficiency(0);
    };
  };
  ExpectBlock("OptSystem", {
      {"by power", sizing(1),
       {{"Identity", "Power"}, {"DesignLoad", "970"}, {"LoadDesPt", "90"}, {"RPMDesPt", "85"},
        {"DesignSpeed", "22"}}},
      {"no sizing", sizing(0),
       {{"Identity", "Power"}, {"DesignLoad", "50"}, {"LoadDesPt", "85"}}},
      {"by total drag", sizing(3),
       {{"Identity", "Thrust"}, {"DesignLoad", "50"}, {"LoadDesPt", "85"}}},
  });
  // The efficiency of 0 counts as 1.0 in the load only: the project keeps it.
  for (const int32_t identity : {0, 1}) {
    ProjectObjects p = LoadCalculatedSample();
    sizing(identity)(p);
    ASSERT_EQ(ExportLegacyVL5File(file, p, TaskListData{}, kTestVersion), 1);
    EXPECT_EQ(p.propulsion->ShaftEfficiency(), 0.0);
    EXPECT_EQ(p.propulsion->GearEfficiency(), 0.97);
  }
}

}  // namespace
}  // namespace varnel::test
