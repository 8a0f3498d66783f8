// [Resistance] and [Other] of the legacy project file. The program's
// settings map onto the older vocabulary by fixed word lists (several values
// may share a word); settings the older layout has and the program does not
// choose are written as fixed words.
#include "files/LegacyExportValues.h"
#include "files/LegacyTagTable.h"

namespace varnel {
namespace {

using S = LegacyExportSource;

const LegacyWords kComponentWords{"Off", "Calc", "User"};
const LegacyWords kOffOnWords{"Off", "On"};
// Prediction, aligned prediction, scale from test ("Defined" has no word).
const LegacyWords kTechniqueWords{"Prediction", "Correlate", "Extrapolat"};
// By hull method, in catalogue order.
const LegacyWords kHullMethodWords{
    "Holtrop84",  "NTUA",         "HSTS",       "Roach",       "Oortmerssen",  "Delft1",
    "Delft12",    "Delft2",       "Delft123",   "Delft23",     "USNA RB",      "USNA HC",
    "CRTS",       "Jin",          "Jin2",       "DeGrootRB",   "DeGrootHC",    "Mercier",
    "NPLSeries",  "VTTRB",        "VTTHC",      "BasicCtbased", "UBCTrawler",  "UMBulker",
    "BSHCsimple", "HamburgLBS",   "BSRAFull",   "BSRAMed",     "BSRALight",    "Series60",
    "SSPACargoSeries", "UDenCargo", "Savitsky", "BasicPlaning", "Radojcic62",  "Radojcic65b"};
const LegacyWords kCorrelationTargetWords{"RBare", "RResid", "RWave"};
constexpr int32_t kCorrelateToWave = 2;
// ITTC-57, Schoenherr, Hughes, Grigson, Prandtl-Schlichting, Froude.
const LegacyWords kFrictionLineWords{"ITTC57", "ATTC", "Hughes", "ITTC57", "ITTC57", "Froude"};
// Percentage, Radojcic, Blount, Fung FPP, Fung CPP, Holtrop, Kirkman, Hadler, Teeters.
const LegacyWords kAppendageMethodWords{"Holtrop88", "Radojcic", "BlountFox",
                                        "Holtrop88", "Holtrop88", "Holtrop88",
                                        "Hoerner",   "Hoerner",  "Teeters"};
const LegacyWords kWindMethodWords{"Taylor", "Hughes", "Iwai"};
// Small naval series, Aertssen, Hoggard, Fridsma, workboat.
const LegacyWords kSeasMethodWords{"NavSea", "Aertssen", "Hoggard", "Fridsma", "NavSea"};
const LegacyWords kChannelMethodWords{"Landweber", "Schlichting", "SturtzelGraff"};
const LegacyWords kMarginBasisWords{"Rbare", "RbareAddl"};

constexpr int32_t kCatamaran = 1;

// Catamaran interference: its setting on a catamaran (Off "Off", On "Calc"),
// else "Off".
int32_t Interference(S& s) {
  return s.hull.HullConfigType() == kCatamaran ? s.resistance.HullDragCatamaranInterferenceEnabled()
                                               : 0;
}

// The roughness allowance at the design speed, when there is one.
std::optional<double> DesignRoughnessAllowance(S& s) {
  const std::optional<int16_t> design = LegacyDesignSpeedRecord(s.results);
  if (!design) return std::nullopt;
  return s.results.CoefDragBareHullRoughness(*design);
}

}  // namespace

std::span<const LegacyTag> LegacyResistanceTags() {
  static const LegacyTag kTags[] = {
      Word("ResCalc", kComponentWords,
           [](S& s) { return LegacyComponentSwitch(s.resistance.HullDragEnabled()); }),
      Word("ResTechniq", kTechniqueWords, [](S& s) { return s.resistance.HullDragTechnique(); }),
      Word("ResMethod", kHullMethodWords, [](S& s) { return s.resistance.HullDragMethod(); }),
      Word("CorrPredTo", kCorrelationTargetWords, [](S&) { return kCorrelateToWave; }),
      Text("CorrFile", [](S& s) { return s.resistance.HullDragReferenceShip(); }),
      FixedText("ViscExpansion", "Custom"),
      Word("CfType", kFrictionLineWords, [](S& s) { return s.ittc78.HullFrictionLine(); }),
      Word("ITTC3dCorr", kOffOnWords,
           [](S& s) { return s.resistance.HullDragITTC78ExpansionEnabled(); }),
      Word("RoughCorr", kOffOnWords, [](S& s) { return s.resistance.HullDragRoughnessEnabled(); }),
      Word("FFSpdCorr", kOffOnWords,
           [](S& s) { return s.resistance.HullDragFormFactorKMultEnabled(); }),
      Float("3dFormFact", [](S& s) { return s.ittc78.HullFormFactor(); }),
      Float("ModShipCa", [](S& s) { return s.ittc78.CorrelationAllowance(); }),
      Float("Roughness", [](S& s) { return s.ittc78.HullRoughnessMM(); }),
      Word("InterfereCtCalc", kComponentWords, Interference),
      FixedText("InterfereCtMethod", "BasicCtbased"),
      Word("InterferePlaningCalc", kComponentWords, Interference),
      FixedText("InterferePlaningMethod", "BasicPlaning"),
      Word("AppCalc", kComponentWords,
           [](S& s) { return LegacyComponentSwitch(s.resistance.AppendageDragEnabled()); }),
      Word("AppMethod", kAppendageMethodWords,
           [](S& s) { return s.resistance.AppendageDragMethod(); }),
      Word("WindCalc", kComponentWords,
           [](S& s) { return LegacyComponentSwitch(s.resistance.WindDragEnabled()); }),
      Word("WindMethod", kWindMethodWords, [](S& s) { return s.resistance.WindDragMethod(); }),
      Word("SeasCalc", kComponentWords,
           [](S& s) { return LegacyComponentSwitch(s.resistance.SeasDragEnabled()); }),
      Word("SeasMethod", kSeasMethodWords, [](S& s) { return s.resistance.SeasDragMethod(); }),
      Word("ChanCalc", kComponentWords,
           [](S& s) { return LegacyComponentSwitch(s.resistance.ChannelDragEnabled()); }),
      Word("ChanMethod", kChannelMethodWords,
           [](S& s) { return s.resistance.ChannelDragMethod(); }),
      Word("BlountCorr", kOffOnWords,
           [](S& s) { return s.resistance.HullDragPlaningHumpMultiplierEnabled(); }),
      // Apply full: 1; apply half: 0.5.
      Float("BlountFact", [](S& s) {
        return s.resistance.HullDragPlaningHumpMultiplierApplyFactor() == 0 ? 1.0 : 0.5;
      }),
      FloatIfAny("DeltaCa", DesignRoughnessAllowance),
      Word("MarginCalc", kComponentWords,
           [](S& s) { return LegacyComponentSwitch(s.resistance.MarginDragEnabled()); }),
      FixedText("MiscMethod", "Margin"),
      FixedText("BargeMethod", "Dai"),
      FixedText("NetMethod", "BottomTrawl"),
  };
  return kTags;
}

std::span<const LegacyTag> LegacyOtherTags() {
  static const LegacyTag kTags[] = {
      Word("MarginType", kMarginBasisWords, [](S& s) { return s.resistance.MarginDragBasis(); }),
      Float("MarginPct", [](S& s) { return s.resistance.MarginDragPercentage(); }),
  };
  return kTags;
}

}  // namespace varnel
