// [Varnel], [Units] and [Condition] of the legacy project file.
#include "files/LegacyExportValues.h"
#include "files/LegacyTagTable.h"

namespace varnel {
namespace {

using S = LegacyExportSource;

const LegacyWords kLengthWords{"Foot", "Meter", "Inch", "Millimeter"};
const LegacyWords kAreaWords{"SqFoot", "SqMeter", "Dummy2", "Dummy3"};
const LegacyWords kWeightWords{"LongTon", "MetricTon", "Pound", "Kilogram"};
const LegacyWords kSpeedWords{"Knot", "MilePerH", "MeterPerS", "FeetPerS"};
const LegacyWords kPowerWords{"Horsepower", "Kilowatt", "Dummy2", "Dummy3"};
const LegacyWords kForceWords{"Pound", "Newton", "Kip", "kiloNewton"};
const LegacyWords kPressureWords{"PoundPerSI", "Kilopascal"};
const LegacyWords kTorqueWords{"FootPound", "NewtMeter", "FootKip", "kiloNewtMeter", "Dummy4"};
const LegacyWords kFuelRateWords{"GallonPerH", "LiterPerH"};
const LegacyWords kDensityWords{"SlugPerCuFt", "KgPerCuM"};
const LegacyWords kViscosityWords{"SqFtPerSec", "SqMPerSec"};
const LegacyWords kTipSpeedWords{"FeetPerS", "MeterPerS", "InchPerS", "MmPerS"};

// The current unit of a quantity as its word.
LegacyTag UnitWord(std::string_view key, const LegacyWords& words, UnitQuantity quantity) {
  return {key, LegacyForm::Word,
          [quantity](S& s) { return LegacyValue(s.units.Index(quantity)); }, &words};
}

// The decimals of a quantity's display format.
LegacyTag Decimals(std::string_view key, UnitQuantity quantity) {
  return {key, LegacyForm::Integer, [quantity](S& s) {
            return LegacyValue(int32_t{LegacyFormatDecimals(s.units.Format(quantity))});
          }};
}

}  // namespace

std::span<const LegacyTag> LegacyVarnelTags() {
  static const LegacyTag kTags[] = {
      FixedText("Version", "5"),
      Text("Date", [](S& s) { return s.project.LastModified(); }),
      Text("Build", [](S& s) { return FormatProgramVersion(s.version); }),
      Text("Description", [](S& s) { return s.project.Description(); }),
  };
  return kTags;
}

std::span<const LegacyTag> LegacyUnitsTags() {
  static const LegacyTag kTags[] = {
      UnitWord("Length", kLengthWords, UnitQuantity::Length),
      UnitWord("Area", kAreaWords, UnitQuantity::Area),
      UnitWord("Weight", kWeightWords, UnitQuantity::Weight),
      UnitWord("Speed", kSpeedWords, UnitQuantity::Speed),
      UnitWord("Power", kPowerWords, UnitQuantity::Power),
      UnitWord("Force", kForceWords, UnitQuantity::Force),
      UnitWord("Pressure", kPressureWords, UnitQuantity::Pressure),
      UnitWord("Torque", kTorqueWords, UnitQuantity::Torque),
      UnitWord("PropLength", kLengthWords, UnitQuantity::PropLength),
      UnitWord("FuelRate", kFuelRateWords, UnitQuantity::FuelRate),
      UnitWord("Density", kDensityWords, UnitQuantity::Density),
      UnitWord("KinemVisc", kViscosityWords, UnitQuantity::Viscosity),
      UnitWord("TipSpeed", kTipSpeedWords, UnitQuantity::TipSpeed),
      Decimals("LengthDecimal", UnitQuantity::Length),
      Decimals("AreaDecimal", UnitQuantity::Area),
      Decimals("WeightDecimal", UnitQuantity::Weight),
      Decimals("SpeedDecimal", UnitQuantity::Speed),
      Decimals("ForceDecimal", UnitQuantity::Force),
      Decimals("PressureDecimal", UnitQuantity::Pressure),
      Decimals("TorqueDecimal", UnitQuantity::Torque),
      Decimals("TipSpeedDecimal", UnitQuantity::TipSpeed),
      Decimals("FuelRateDecimal", UnitQuantity::FuelRate),
      Decimals("PowerDecimal", UnitQuantity::Power),
      Decimals("PropLengthDecimal", UnitQuantity::PropLength),
      Decimals("DensityDecimal", UnitQuantity::Density),
  };
  return kTags;
}

std::span<const LegacyTag> LegacyConditionTags() {
  static const LegacyTag kTags[] = {
      Float("Rho", [](S& s) { return s.water.Density(); }),
      Float("Nu", [](S& s) { return s.water.Viscosity(); }),
  };
  return kTags;
}

}  // namespace varnel
