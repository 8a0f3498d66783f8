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
      Word("Length", kLengthWords, [](S& s) { return s.units.LengthIndex(); }),
      Word("Area", kAreaWords, [](S& s) { return s.units.AreaIndex(); }),
      Word("Weight", kWeightWords, [](S& s) { return s.units.WeightIndex(); }),
      Word("Speed", kSpeedWords, [](S& s) { return s.units.SpeedIndex(); }),
      Word("Power", kPowerWords, [](S& s) { return s.units.PowerIndex(); }),
      Word("Force", kForceWords, [](S& s) { return s.units.ForceIndex(); }),
      Word("Pressure", kPressureWords, [](S& s) { return s.units.PressureIndex(); }),
      Word("Torque", kTorqueWords, [](S& s) { return s.units.TorqueIndex(); }),
      Word("PropLength", kLengthWords, [](S& s) { return s.units.PropLengthIndex(); }),
      Word("FuelRate", kFuelRateWords, [](S& s) { return s.units.FuelRateIndex(); }),
      Word("Density", kDensityWords, [](S& s) { return s.units.DensityIndex(); }),
      Word("KinemVisc", kViscosityWords, [](S& s) { return s.units.ViscosityIndex(); }),
      Word("TipSpeed", kTipSpeedWords, [](S& s) { return s.units.TipSpeedIndex(); }),
      Integer("LengthDecimal", [](S& s) { return LegacyFormatDecimals(s.units.LengthFormat()); }),
      Integer("AreaDecimal", [](S& s) { return LegacyFormatDecimals(s.units.AreaFormat()); }),
      Integer("WeightDecimal", [](S& s) { return LegacyFormatDecimals(s.units.WeightFormat()); }),
      Integer("SpeedDecimal", [](S& s) { return LegacyFormatDecimals(s.units.SpeedFormat()); }),
      Integer("ForceDecimal", [](S& s) { return LegacyFormatDecimals(s.units.ForceFormat()); }),
      Integer("PressureDecimal",
              [](S& s) { return LegacyFormatDecimals(s.units.PressureFormat()); }),
      Integer("TorqueDecimal", [](S& s) { return LegacyFormatDecimals(s.units.TorqueFormat()); }),
      Integer("TipSpeedDecimal",
              [](S& s) { return LegacyFormatDecimals(s.units.TipSpeedFormat()); }),
      Integer("FuelRateDecimal",
              [](S& s) { return LegacyFormatDecimals(s.units.FuelRateFormat()); }),
      Integer("PowerDecimal", [](S& s) { return LegacyFormatDecimals(s.units.PowerFormat()); }),
      Integer("PropLengthDecimal",
              [](S& s) { return LegacyFormatDecimals(s.units.PropLengthFormat()); }),
      Integer("DensityDecimal", [](S& s) { return LegacyFormatDecimals(s.units.DensityFormat()); }),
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
