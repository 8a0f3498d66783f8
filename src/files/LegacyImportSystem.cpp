// [System] and [OptSystem] of a legacy project file: the propulsion system
// and the propeller sizing task.
#include "files/LegacyImportBlocks.h"

namespace varnel {
namespace {

const ImportWords kInteractionCalcWords{"Off", "Calc", "User"};
const ImportWords kInteractionMethodWords{
    "Basic",       "Series60",  "SSPACargo",    "UDenCargo", "BasicTowboat", "Oortmerssen",
    "Holtrop84",   "BasicYacht", "BasicPlaning", "Series62", "BlountFox",    "BasicWaterjet"};
const ImportWords kSwitchWords{"Off", "On"};
const ImportWords kPropulsorCalcWords{"Series", "Align", "UserKtKq", "WaterJet"};
const ImportWords kPitchTypeWords{"FPP", "CPP"};
const ImportWords kSeriesWords{"BSeries",  "GawnAEW",  "GawnKCA",    "Kaplan19A", "Kaplan19AKC",
                               "Kaplan33", "Kaplan37", "Kaplan37KC", "SPSeries",  "Cycloidal"};
const ImportWords kAnalysisWords{"FreeRun", "Towing", "FixedRPM", "Acceleration"};
const ImportWords kCavitationWords{"Keller", "VanManen", "Burrill10", "Burrill5"};
const ImportWords kCPPMethodWords{"FixedRPM", "MaxEff", "CombLine"};
const ImportWords kScaleCorrectionWords{"NoCorr", "BSeries", "EquProfile", "PartITTC", "FullITTC"};
const ImportWords kSizingIdentityWords{"Dummy0", "Power", "Thrust", "Dummy3"};
const ImportWords kSolutionWords{"Keep", "Size"};

constexpr int16_t kOnWord = 1;
constexpr int32_t kWaterjetData = 3;
constexpr int32_t kSPSeries = 8;
constexpr int32_t kFullITTC = 4;
constexpr int32_t kMillimetre = 3;  // propeller-length unit index
constexpr int32_t kByPower = 1;

}  // namespace

void ReadLegacySystemBlock(BlockTagImport& in, ProjectObjects& set) {
  if (!in.Open("System")) return;
  clsMVPropulsion& p = *set.propulsion;
  clsMVPropeller& prop = *set.propeller;
  clsMVPropellerSeries& series = *set.propellerSeries;
  const auto word = [&](const char* key, const ImportWords& words, auto& object, auto let) {
    in.Row([&] { (object.*let)(in.Word(key, words)); });
  };
  // A multiplier other than exactly 1 becomes 1 when its standard switch is on.
  const auto standardFactor = [&](const char* key, auto get, auto let) {
    in.Row([&] {
      if ((series.*get)(-1) != 1.0 && in.Word(key, kSwitchWords) == kOnWord) (series.*let)(1.0, -1);
    });
  };

  in.Row([&] {
    p.LetPropulsionInteractionEnabled(
        LegacyDragComponentState(in.Word("WakeFrCalc", kInteractionCalcWords)));
  });
  word("WakeFrMeth", kInteractionMethodWords, p, &clsMVPropulsion::LetPropulsionInteractionMethod);
  word("WakeScalCor", kSwitchWords, p, &clsMVPropulsion::LetViscousScaleCorrEnabled);
  word("WakeDuctCor", kSwitchWords, p, &clsMVPropulsion::LetDuctedPropCorrEnabled);
  word("TunlDepCor", kSwitchWords, p, &clsMVPropulsion::LetPropellerTunnelCorrEnabled);
  in.Row([&] { p.LetFixedEngineRPM(in.Number("FixedEngRPM")); });
  in.Row([&] {
    if (p.FixedEngineRPM() > 0 || p.GearRatio() <= 0) return;
    const double rpm = in.Number("FixedPropRPM") * p.GearRatio();
    in.StoreFinite("FixedPropRPM", rpm, [&](double v) { p.LetFixedEngineRPM(v); });
  });
  in.Row([&] { p.LetPropulsorCountPerHull(in.Integer("NumProps")); });
  word("PropType", kPropulsorCalcWords, p, &clsMVPropulsion::LetPropulsorCalcType);
  word("PitchType", kPitchTypeWords, prop, &clsMVPropeller::LetPropellerType);
  word("PropSeries", kSeriesWords, series, &clsMVPropellerSeries::LetSeries);
  in.Row([&] { prop.LetBladeCount(in.Integer("NumBlades")); });
  in.Row([&] { prop.LetExpAreaRatio(in.Number("PropBAR")); });
  in.Row([&] { prop.LetDiameter(in.Number("PropDiam", *set.units, Dim::PropLength)); });
  in.Row([&] { prop.LetPitchMean(in.Number("PropPitch", *set.units, Dim::PropLength)); });
  in.Row([&] { prop.LetHubImmersion(in.Number("PropImm", *set.units, Dim::PropLength)); });
  in.Row([&] { p.LetAngleRiseOfRunDeg(in.Number("AddedRiseOfRun")); });
  word("EquilRPM", kAnalysisWords, p, &clsMVPropulsion::LetAnalysisTypeMethod);
  word("PropMinBAR", kCavitationWords, p, &clsMVPropulsion::LetCavCriteriaMethod);
  word("CPPmeth", kCPPMethodWords, p, &clsMVPropulsion::LetCPPMethod);
  in.Row([&] { set.LetImportedEngineRatedPower(in.Number("RatedPower", *set.units, Dim::Power)); });
  in.Row([&] { set.LetImportedEngineRatedRPM(in.Number("RatedRPM")); });
  word("PropScaMet", kScaleCorrectionWords, series, &clsMVPropellerSeries::LetScaleCorrection);
  in.Row([&] { series.LetKTMultiplier(in.Number("KtFactor")); });
  standardFactor("StdKtFact", &clsMVPropellerSeries::KTMultiplier,
                 &clsMVPropellerSeries::LetKTMultiplier);
  in.Row([&] { series.LetKQMultiplier(in.Number("KqFactor")); });
  standardFactor("StdKqFact", &clsMVPropellerSeries::KQMultiplier,
                 &clsMVPropellerSeries::LetKQMultiplier);
  in.Row([&] { prop.LetTCRatio07R(in.Number("TCRatio")); });
  in.Row([&] { prop.LetBladeRoughnessMM(in.Number("Roughness")); });
  word("CavBreak", kSwitchWords, series, &clsMVPropellerSeries::LetCavBreakdownEnabled);
  in.Row([&] {
    const bool standard = series.ScaleCorrection() == kFullITTC && series.KTMultiplier() == 1.0 &&
                          series.KQMultiplier() == 1.0 && series.CavBreakdownEnabled() == 1;
    series.LetKTKQCorrection(standard ? 0 : 1);
  });
  word("ObliqueCorr", kSwitchWords, series, &clsMVPropellerSeries::LetObliqueAngleCorrEnabled);
  in.Row([&] {
    const clsMVUnits& units = *set.units;
    const double cup = in.Number("PropCup", units, Dim::PropLength);
    prop.LetCupDrop(units.ConvertUnitPropLength(cup, -1, kMillimetre));
  });
  in.Row([&] {
    int32_t type = 0;
    if (p.PropulsorCalcType() == kWaterjetData) {
      type = 2;
    } else if (series.Series() == kSPSeries) {
      type = 1;
    }
    set.hull->LetHullPropulsorType(type);
    p.LetViscousScaleCorrMethod(0);
    p.LetRoughnessEnabled(set.ittc78Expansion->HullRoughnessMM() > 0 ? 1 : 0);
    p.LetPropulsionInteractionTechnique(0);
    p.LetPropulsionInteractionReferenceShip("");
    series.LetNozzleLengthDiameterRatio(0.5);
  });
}

void ReadLegacyOptSystemBlock(BlockTagImport& in, ProjectObjects& set) {
  if (!in.Open("OptSystem")) return;
  clsMVPropulsion& p = *set.propulsion;
  clsMVPropellerSizing& sizing = *set.propellerSizing;
  const auto solution = [&](const char* key, void (clsMVPropellerSizing::*let)(int32_t)) {
    in.Row([&] { (sizing.*let)(in.Word(key, kSolutionWords)); });
  };
  in.Row([&] {
    sizing.LetPropellerSizingIdentity(in.Word("Identity", kSizingIdentityWords));
  });
  solution("OptDiam", &clsMVPropellerSizing::LetDiameterSolution);
  solution("OptPitch", &clsMVPropellerSizing::LetPitchMeanSolution);
  solution("OptBAR", &clsMVPropellerSizing::LetExpAreaRatioSolution);
  solution("OptGearRatio", &clsMVPropellerSizing::LetGearRatioSolution);
  if (sizing.PropellerSizingIdentity() == kByPower) {
    in.Row([&] {
      if (p.GearEfficiency() <= 0) p.LetGearEfficiency(1);
      if (p.ShaftEfficiency() <= 0) p.LetShaftEfficiency(1);
    });
    in.Row([&] {
      const double power = in.Number("DesignLoad", *set.units, Dim::Power) /
                           (p.GearEfficiency() * p.ShaftEfficiency());
      in.StoreFinite("DesignLoad", power,
                     [&](double v) { sizing.LetReferencePowerBrakePerPropeller(v); });
    });
    in.Row([&] { sizing.LetReferencePowerDesignPoint(0.01 * in.Number("LoadDesPt")); });
  } else {
    in.Row([&] {
      sizing.LetReferenceThrustPerPropeller(in.Number("DesignLoad", *set.units, Dim::Force));
    });
    in.Row([&] { sizing.LetReferenceThrustDesignPoint(0.01 * in.Number("LoadDesPt")); });
  }
  in.Row([&] { sizing.LetReferenceEngineRPM(in.Number("DesignRPM")); });
  in.Row([&] { sizing.LetReferenceEngineRPMDesignPoint(0.01 * in.Number("RPMDesPt")); });
  in.Row([&] { p.LetPropellerDiameterMax(in.Number("MaxPropDiam", *set.units, Dim::PropLength)); });
  in.Row([&] {
    if (p.PropellerDiameterMax() <= set.propeller->Diameter()) {
      p.LetPropellerDiameterMax(set.propeller->Diameter());
    }
  });
}

}  // namespace varnel
