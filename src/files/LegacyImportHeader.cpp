// [Varnel], [Units] and [Condition] of a legacy project or model file.
#include <array>

#include "core/modMVAllData.h"
#include "files/LegacyImportBlocks.h"

namespace varnel {
namespace {

const ImportWords kLengthWords{"Foot", "Meter", "Inch", "Millimeter"};
const ImportWords kAreaWords{"SqFoot", "SqMeter", "Dummy2", "Dummy3"};
const ImportWords kWeightWords{"LongTon", "MetricTon", "Pound", "Kilogram"};
const ImportWords kSpeedWords{"Knot", "MilePerH", "MeterPerS", "FeetPerS"};
const ImportWords kPowerWords{"Horsepower", "Kilowatt", "Dummy2", "Dummy3"};
const ImportWords kForceWords{"Pound", "Newton", "Kip", "kiloNewton"};
const ImportWords kPressureWords{"PoundPerSI", "Kilopascal"};
const ImportWords kTorqueWords{"FootPound", "NewtMeter", "FootKip", "kiloNewtMeter", "Dummy4"};
const ImportWords kFuelRateWords{"GallonPerH", "LiterPerH"};
const ImportWords kDensityWords{"SlugPerCuFt", "KgPerCuM"};
const ImportWords kViscosityWords{"SqFtPerSec", "SqMPerSec"};
const ImportWords kTipSpeedWords{"FeetPerS", "MeterPerS", "InchPerS", "MmPerS"};

struct UnitKey {
  const char* key;
  const ImportWords* words;
  UnitQuantity quantity;
};

const std::array<UnitKey, 13> kUnitKeys{{
    {"Length", &kLengthWords, UnitQuantity::Length},
    {"Area", &kAreaWords, UnitQuantity::Area},
    {"Weight", &kWeightWords, UnitQuantity::Weight},
    {"Speed", &kSpeedWords, UnitQuantity::Speed},
    {"Power", &kPowerWords, UnitQuantity::Power},
    {"Force", &kForceWords, UnitQuantity::Force},
    {"Pressure", &kPressureWords, UnitQuantity::Pressure},
    {"Torque", &kTorqueWords, UnitQuantity::Torque},
    {"PropLength", &kLengthWords, UnitQuantity::PropLength},
    {"FuelRate", &kFuelRateWords, UnitQuantity::FuelRate},
    {"Density", &kDensityWords, UnitQuantity::Density},
    {"KinemVisc", &kViscosityWords, UnitQuantity::Viscosity},
    {"TipSpeed", &kTipSpeedWords, UnitQuantity::TipSpeed},
}};

// Strictly within 1 % of both reference values.
bool Matches(double density, double viscosity, double refDensity, double refViscosity) {
  return density > 0.99 * refDensity && density < 1.01 * refDensity &&
         viscosity > 0.99 * refViscosity && viscosity < 1.01 * refViscosity;
}

int32_t ClassifyWater(const clsMVWaterProperties& water) {
  const double d = water.Density(0);
  const double v = water.Viscosity(0);
  if (Matches(d, v, StandardDensitySalt(), StandardViscositySalt())) return 0;
  if (Matches(d, v, StandardDensityFresh(), StandardViscosityFresh())) return 1;
  if (Matches(d, v, 0.5 * (StandardDensitySalt() + StandardDensityFresh()),
              0.5 * (StandardViscositySalt() + StandardViscosityFresh()))) {
    return 2;
  }
  return 3;
}

}  // namespace

const std::array<LegacyDecimalKey, 12>& LegacyDecimalKeys() {
  static const std::array<LegacyDecimalKey, 12> kKeys{{
      {"LengthDecimal", UnitQuantity::Length},
      {"AreaDecimal", UnitQuantity::Area},
      {"WeightDecimal", UnitQuantity::Weight},
      {"SpeedDecimal", UnitQuantity::Speed},
      {"ForceDecimal", UnitQuantity::Force},
      {"PressureDecimal", UnitQuantity::Pressure},
      {"TorqueDecimal", UnitQuantity::Torque},
      {"TipSpeedDecimal", UnitQuantity::TipSpeed},
      {"FuelRateDecimal", UnitQuantity::FuelRate},
      {"PowerDecimal", UnitQuantity::Power},
      {"PropLengthDecimal", UnitQuantity::PropLength},
      {"DensityDecimal", UnitQuantity::Density},
  }};
  return kKeys;
}

void ReadDecimalKeys(BlockTagImport& in, clsMVUnits& units) {
  for (const LegacyDecimalKey& key : LegacyDecimalKeys()) {
    in.Row([&] { units.LetFormat(key.quantity, in.Decimals(key.key)); });
  }
  in.Row([&] { units.LetViscosityFormat("0.00000e+0"); });
}

void ReadLegacyVarnelBlock(BlockTagImport& in, clsMVProject& project) {
  if (!in.Open("Varnel")) return;
  in.Row([&] { project.LetProjectID(""); });
  in.Row([&] { project.LetLastModified(in.Text("Date")); });
  in.Row([&] { project.LetDescription(in.Text("Description")); });
  in.Row([&] { project.LetSource("Varnel " + in.Text("Build")); });
}

void ReadLegacyUnitsBlock(BlockTagImport& in, clsMVUnits& units) {
  if (!in.Open("Units")) return;
  for (const UnitKey& key : kUnitKeys) {
    in.Row([&] { units.LetIndex(key.quantity, in.Word(key.key, *key.words)); });
  }
  in.Row([&] { units.LetTemperatureIndex(1); });
  ReadDecimalKeys(in, units);
}

bool ReadLegacyConditionBlock(BlockTagImport& in, clsMVWaterProperties& water, bool isModelFile) {
  if (!in.Open("Condition")) return false;
  in.Row([&] { water.LetDensity(in.Number("Rho", water.LinkedUnits(), Dim::Density)); });
  in.Row([&] { water.LetViscosity(in.Number("Nu", water.LinkedUnits(), Dim::Viscosity)); });
  in.Row([&] {
    water.LetWaterDefinitionIndex(isModelFile ? clsMVWaterProperties::kCustom
                                              : ClassifyWater(water));
  });
  return true;
}

}  // namespace varnel
