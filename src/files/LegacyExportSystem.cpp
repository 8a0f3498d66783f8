// [System] of the legacy project file: the interaction settings and methods,
// the propulsor and propeller, the engine rating and the series corrections.
#include "files/LegacyExportValues.h"
#include "files/LegacyTagTable.h"

namespace varnel {
namespace {

using S = LegacyExportSource;

const LegacyWords kCalcWords{"Off", "Calc", "User"};
const LegacyWords kOffOnWords{"Off", "On"};
// By interaction method (Simple Ship ... Simple Waterjet).
const LegacyWords kInteractionWords{"Basic",       "Series60",     "SSPACargo", "UDenCargo",
                                    "BasicTowboat", "Oortmerssen", "Holtrop84", "BasicYacht",
                                    "BasicPlaning", "Series62",    "BlountFox", "BasicWaterjet"};
// The relative rotative efficiency falls back to a basic method where the
// older layout has none.
const LegacyWords kRelRotWords{"Basic",        "Series60",     "Basic",        "Basic",
                               "BasicTowboat", "Oortmerssen",  "Holtrop84",    "BasicYacht",
                               "BasicPlaning", "BasicPlaning", "BlountFox",    "BasicWaterjet"};
const LegacyWords kPropulsorWords{"Series", "Align", "UserKtKq", "WaterJet"};
const LegacyWords kPitchWords{"FPP", "CPP", "FPP"};  // FPP, CPP, CRP (simple)
// Series 0 to 9 ("Kaplan Cylinder" has no word).
const LegacyWords kSeriesWords{"BSeries",     "GawnAEW",  "GawnKCA",  "Kaplan19A",  "Kaplan19AKC",
                               "Kaplan33",    "Kaplan37", "Kaplan37KC", "SPSeries", "Cycloidal"};
const LegacyWords kAnalysisWords{"FreeRun", "Towing", "FixedRPM", "Acceleration", "Defined"};
const LegacyWords kCavitationWords{"Keller", "VanManen", "Burrill10", "Burrill5"};
const LegacyWords kCppWords{"FixedRPM", "MaxEff", "CombLine"};
const LegacyWords kScaleWords{"NoCorr", "BSeries", "EquProfile", "PartITTC", "FullITTC"};

int32_t InteractionSwitch(S& s) {
  return LegacyInteractionSwitch(s.propulsion.PropulsionInteractionEnabled(),
                                 s.propulsion.PropulsionInteractionTechnique());
}

// "On" only for the standard multiplier: exactly 1.
int32_t IsStandardMultiplier(double multiplier) { return multiplier == 1.0 ? 1 : 0; }

}  // namespace

std::span<const LegacyTag> LegacySystemTags() {
  static const LegacyTag kTags[] = {
      Word("WakeFrCalc", kCalcWords, InteractionSwitch),
      Word("ThrustDCalc", kCalcWords, InteractionSwitch),
      Word("RelRotCalc", kCalcWords, InteractionSwitch),
      Word("WakeFrMeth", kInteractionWords,
           [](S& s) { return s.propulsion.PropulsionInteractionMethod(); }),
      Word("ThrustDMeth", kInteractionWords,
           [](S& s) { return s.propulsion.PropulsionInteractionMethod(); }),
      Word("RelRotMeth", kRelRotWords,
           [](S& s) { return s.propulsion.PropulsionInteractionMethod(); }),
      Word("WakeScalCor", kOffOnWords, [](S& s) { return s.propulsion.ViscousScaleCorrEnabled(); }),
      Word("WakeDuctCor", kOffOnWords, [](S& s) { return s.propulsion.DuctedPropCorrEnabled(); }),
      Word("TunlDepCor", kOffOnWords,
           [](S& s) { return s.propulsion.PropellerTunnelCorrEnabled(); }),
      Float("FixedEngRPM", [](S& s) { return s.propulsion.FixedEngineRPM(); }),
      FloatIfAny("FixedPropRPM", [](S& s) {
        return LegacyFixedPropRpm(s.propulsion.FixedEngineRPM(), s.propulsion.GearRatio());
      }),
      Integer("NumProps", [](S& s) { return s.propulsion.PropulsorCountPerHull(); }),
      Word("PropType", kPropulsorWords, [](S& s) { return s.propulsion.PropulsorCalcType(); }),
      Word("PitchType", kPitchWords, [](S& s) { return s.propeller.PropellerType(); }),
      Word("PropSeries", kSeriesWords, [](S& s) { return s.series.Series(); }),
      Integer("NumBlades", [](S& s) { return s.propeller.BladeCount(); }),
      Float("PropBAR", [](S& s) { return s.propeller.ExpAreaRatio(); }),
      Float("PropDiam", [](S& s) { return s.propeller.Diameter(); }),
      Float("PropPitch", [](S& s) { return s.propeller.PitchMean(); }),
      Float("PropImm", [](S& s) { return s.propeller.HubImmersion(); }),
      Float("AddedRiseOfRun", [](S& s) { return s.propulsion.AngleRiseOfRunDeg(); }),
      Word("EquilRPM", kAnalysisWords, [](S& s) { return s.propulsion.AnalysisTypeMethod(); }),
      Word("PropMinBAR", kCavitationWords, [](S& s) { return s.propulsion.CavCriteriaMethod(); }),
      Word("CPPmeth", kCppWords, [](S& s) { return s.propulsion.CPPMethod(); }),
      Float("RatedPower", [](S& s) { return s.propulsion.EngineRatedPower(); }),
      Float("RatedRPM", [](S& s) { return s.propulsion.EngineRatedRPM(); }),
      Word("PropScaMet", kScaleWords, [](S& s) { return s.series.ScaleCorrection(); }),
      Float("KtFactor", [](S& s) { return s.series.KTMultiplier(); }),
      Word("StdKtFact", kOffOnWords,
           [](S& s) { return IsStandardMultiplier(s.series.KTMultiplier()); }),
      Float("KqFactor", [](S& s) { return s.series.KQMultiplier(); }),
      Word("StdKqFact", kOffOnWords,
           [](S& s) { return IsStandardMultiplier(s.series.KQMultiplier()); }),
      Float("TCRatio", [](S& s) { return s.propeller.TCRatio07R(); }),
      Float("Roughness", [](S& s) { return s.propeller.BladeRoughnessMM(); }),
      Word("CavBreak", kOffOnWords, [](S& s) { return s.series.CavBreakdownEnabled(); }),
      Word("ObliqueCorr", kOffOnWords, [](S& s) { return s.series.ObliqueAngleCorrEnabled(); }),
      Float("PropCup",
            [](S& s) { return LegacyCupInMillimetres(s.units, s.propeller.CupDrop()); }),
      FixedText("Description", ""),
  };
  return kTags;
}

}  // namespace varnel
