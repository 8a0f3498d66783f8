// [Resistance] and the model data of [Results]; [Other], [Wind], [Seas] and
// [Channel] of a legacy project file.
#include "core/modMVAllData.h"
#include "files/LegacyImportBlocks.h"

namespace varnel {
namespace {

const ImportWords kDragComponentWords{"Off", "Calc", "User"};
const ImportWords kTechniqueWords{"Prediction", "Correlate", "Extrapolat"};
const ImportWords kMethodWords{
    "Holtrop84",  "NTUA",       "HSTS",         "Roach",        "Oortmerssen", "Delft1",
    "Delft12",    "Delft2",     "Delft123",     "Delft23",      "USNA RB",     "USNA HC",
    "CRTS",       "Jin",        "Jin2",         "DeGrootRB",    "DeGrootHC",   "Mercier",
    "NPLSeries",  "VTTRB",      "VTTHC",        "BasicCtbased", "UBCTrawler",  "UMBulker",
    "BSHCsimple", "HamburgLBS", "BSRAFull",     "BSRAMed",      "BSRALight",   "Series60",
    "SSPACargoSeries", "UDenCargo", "Savitsky", "BasicPlaning", "Radojcic62",  "Radojcic65b"};
const ImportWords kFrictionWords{"ITTC57", "ATTC", "Hughes", "Dummy3", "Dummy4", "Froude"};
const ImportWords kSwitchWords{"Off", "On"};
const ImportWords kAppMethodWords{"DummyForPercentage", "Radojcic",        "BlountFox",
                                  "DummyForFungFPP",    "DummyForFungCPP", "Holtrop88",
                                  "DummyForKirkman",    "Hoerner",         "Teeters",
                                  "Basic"};
const ImportWords kWindMethodWords{"Taylor", "Hughes", "Iwai"};
const ImportWords kSeasMethodWords{"NavSea", "Aertssen", "Hoggard", "Fridsma"};
const ImportWords kChannelMethodWords{"Landweber", "Schlichting", "SturtzelGraff"};
const ImportWords kMarginTypeWords{"Rbare", "RbareAddl"};
const ImportWords kWindLocWords{"OnHull", "FreeStream"};
const ImportWords kCategoryWords{"Cargo", "Passenger", "Tanker"};

constexpr int16_t kCalcWord = 1;
constexpr int32_t kTeeters = 8;
constexpr int32_t kBasicWord = 9;
constexpr int32_t kFirstPlaningMethod = 32;
constexpr int32_t kLastPlaningMethod = 35;

// The superstructure shapes of the category words: cargo ship, ferry/liner,
// tanker/bulker.
constexpr int32_t kCategoryShapes[] = {4, 7, 1};

}  // namespace

int32_t LegacyDragComponentState(int16_t wordIndex) { return wordIndex == 0 ? 0 : 2; }

// Percentage for method 0, simple for the simple planing and propeller
// methods 1 to 4, component otherwise.
int32_t AppendageDefinitionOfMethod(int32_t method) {
  if (method == 0) return 0;
  if (method >= 1 && method <= 4) return 1;
  return 2;
}

int32_t HydrodynamicTypeOfMethod(int32_t method) {
  return method >= kFirstPlaningMethod && method <= kLastPlaningMethod ? 2 : 1;
}

void ReadLegacyResistanceBlock(BlockTagImport& in, ProjectObjects& set) {
  if (!in.Open("Resistance")) return;
  clsMVResistance& r = *set.resistance;
  clsMVITTC78Expansion& ittc = *set.ittc78Expansion;
  const auto component = [&](const char* key, void (clsMVResistance::*let)(int32_t)) {
    in.Row([&] { (r.*let)(LegacyDragComponentState(in.Word(key, kDragComponentWords))); });
  };
  const auto onOff = [&](const char* key, void (clsMVResistance::*let)(int32_t)) {
    in.Row([&] { (r.*let)(in.Word(key, kSwitchWords)); });
  };

  component("ResCalc", &clsMVResistance::LetHullDragEnabled);
  in.Row([&] { r.LetHullDragTechnique(in.Word("ResTechniq", kTechniqueWords)); });
  in.Row([&] { r.LetHullDragMethod(in.Word("ResMethod", kMethodWords)); });
  in.Row([&] {
    r.LetHullDragReferenceShip(in.Text("CorrFile"));
    r.LetHullDragExpansionDetail(1);
  });
  in.Row([&] { ittc.LetHullFrictionLine(in.Word("CfType", kFrictionWords)); });
  onOff("ITTC3dCorr", &clsMVResistance::LetHullDragITTC78ExpansionEnabled);
  onOff("RoughCorr", &clsMVResistance::LetHullDragRoughnessEnabled);
  onOff("FFSpdCorr", &clsMVResistance::LetHullDragFormFactorKMultEnabled);
  in.Row([&] { ittc.LetHullFormFactor(in.Number("3dFormFact")); });
  in.Row([&] { ittc.LetCorrelationAllowance(in.RoundedNumber("ModShipCa", 4)); });
  in.Row([&] { ittc.LetHullRoughnessMM(in.Number("Roughness")); });
  onOff("BlountCorr", &clsMVResistance::LetHullDragPlaningHumpMultiplierEnabled);
  in.Row([&] {
    r.LetHullDragPlaningHumpMultiplierApplyFactor(in.Number("BlountFact") <= 0.75 ? 1 : 0);
  });
  in.Row([&] { r.LetHullDragCatamaranInterferenceEnabled(0); });
  for (const char* key : {"InterfereCtCalc", "InterferePlaningCalc"}) {
    in.Row([&] {
      if (in.Word(key, kDragComponentWords) == kCalcWord) r.LetHullDragCatamaranInterferenceEnabled(1);
    });
  }
  component("AppCalc", &clsMVResistance::LetAppendageDragEnabled);
  in.Row([&] {
    const int32_t word = in.Word("AppMethod", kAppMethodWords);
    r.LetAppendageDragMethod(word == kBasicWord ? kTeeters : word);
    set.appendage->LetAppendageDefinition(AppendageDefinitionOfMethod(r.AppendageDragMethod()));
  });
  component("WindCalc", &clsMVResistance::LetWindDragEnabled);
  in.Row([&] { r.LetWindDragMethod(in.Word("WindMethod", kWindMethodWords)); });
  component("SeasCalc", &clsMVResistance::LetSeasDragEnabled);
  in.Row([&] { r.LetSeasDragMethod(in.Word("SeasMethod", kSeasMethodWords)); });
  component("ChanCalc", &clsMVResistance::LetChannelDragEnabled);
  in.Row([&] { r.LetChannelDragMethod(in.Word("ChanMethod", kChannelMethodWords)); });
  component("MarginCalc", &clsMVResistance::LetMarginDragEnabled);

  in.Row([&] { ittc.LetHullHydrodynamicType(HydrodynamicTypeOfMethod(r.HullDragMethod())); });
  in.Row([&] {
    r.LetHullDragMethodCheckVessel(1);
    r.LetHullDragMethodCheckSpeed(1);
    r.LetHullDragMethodCheckDetails(1);
    r.LetHullDragPlaningPropulsorLiftCorrEnabled(0);
    r.LetHullDragPlaningPropulsorLiftCorrApplyFactor(0);
  });
}

void ReadLegacyModelResistance(BlockTagImport& in, ProjectObjects& set) {
  clsMVResistance& r = *set.resistance;
  clsMVITTC78Expansion& ittc = *set.ittc78Expansion;
  if (in.Open("Resistance")) {
    in.Row([&] { ittc.LetHullFormFactor(in.Number("3dFormFact")); });
  }
  in.Row([&] {
    if (ittc.HullFormFactor() <= 0) ittc.LetHullFormFactor(1.0);
  });
  if (in.Open("Results")) {
    in.Row([&] { ittc.LetHullFrictionLine(in.Word("ModCfType", kFrictionWords)); });
    in.Row([&] { ittc.LetModelLengthWL(in.Number("ModLengthWL", *set.units, Dim::Length)); });
  }
  in.Row([&] {
    if (ittc.HullFormFactor() <= 1.0) {
      r.LetHullDragITTC78ExpansionEnabled(0);
    } else {
      ittc.LetHullHydrodynamicType(1);
      r.LetHullDragITTC78ExpansionEnabled(1);
    }
    r.LetHullDragTechnique(3);
    r.LetHullDragExpansionDetail(1);
    r.LetHullDragFormFactorKMultEnabled(0);
  });
}

void ReadLegacyEnvironmentBlocks(BlockTagImport& in, ProjectObjects& set) {
  clsMVResistance& r = *set.resistance;
  clsMVEnvironment& env = *set.environment;
  const clsMVHull& hull = *set.hull;
  const auto number = [&](const char* key, auto let, Dim dim) {
    in.NumberRow(key, env, let, *set.units, dim);
  };
  // A height above the baseline as a height above the waterline; 0 or less gives 0.
  const auto height = [&](const char* key, void (clsMVEnvironment::*let)(double, int32_t)) {
    in.Row([&] {
      const double z = in.Number(key, *set.units, Dim::Length);
      (env.*let)(z > 0 ? z - hull.DraftSubmergedMax() : 0, -1);
    });
  };

  if (in.Open("Other")) {
    in.Row([&] { r.LetMarginDragBasis(in.Word("MarginType", kMarginTypeWords)); });
    in.Row([&] { r.LetMarginDragPercentage(in.Number("MarginPct")); });
  }
  if (in.Open("Wind")) {
    number("WindSpeed", &clsMVEnvironment::LetWindSpeed, Dim::Speed);
    number("WindDirect", &clsMVEnvironment::LetWindAngleOffBowDeg, Dim::None);
    in.Row([&] { env.LetWindGradientCorr(in.Word("WindLoc", kWindLocWords)); });
    number("HulTraArea", &clsMVEnvironment::LetWindHullTransverseArea, Dim::Area);
    height("VCEHulArea", &clsMVEnvironment::LetWindHullZAreaAboveWL);
    number("SupTraArea", &clsMVEnvironment::LetWindSuperstructureTransverseArea, Dim::Area);
    height("VCESupArea", &clsMVEnvironment::LetWindSuperstructureZAreaAboveWL);
    number("TotLonArea", &clsMVEnvironment::LetWindHullProfileArea, Dim::Area);
    in.Row([&] {
      env.LetWindSuperstructureShape(kCategoryShapes[in.Word("Category", kCategoryWords)]);
    });
    in.Row([&] { env.LetWindSuperstructureProfileArea(0); });
  }
  if (in.Open("Seas")) {
    number("SigWaveHt", &clsMVEnvironment::LetSeasSignificantWaveHeight, Dim::Length);
    number("ModWavePer", &clsMVEnvironment::LetSeasModalWavePeriodSec, Dim::None);
  }
  if (in.Open("Channel")) {
    number("ChanDepth", &clsMVEnvironment::LetShallowWaterDepth, Dim::Length);
    number("ChanWidth", &clsMVEnvironment::LetShallowWaterChannelWidth, Dim::Length);
    number("ChanSlope", &clsMVEnvironment::LetShallowWaterChannelSideSlopeAngleDeg, Dim::None);
    number("HullGirth", &clsMVEnvironment::LetShallowWaterChannelHullGirth, Dim::Length);
    in.Row([&] { env.LetShallowWaterType(env.ShallowWaterChannelWidth() > 0 ? 1 : 0); });
  }
}

}  // namespace varnel
