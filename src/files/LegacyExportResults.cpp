// [Speeds], [Results] and [OptSystem] of the legacy project file (the empty
// blocks [BladeScan] and [BargeTrain] have no table).
#include "files/LegacyExportValues.h"
#include "files/LegacyTagTable.h"
#include "model/DrivetrainReading.h"

namespace varnel {
namespace {

using S = LegacyExportSource;
using Record = clsMVSpeedPerformance;

const LegacyWords kIdentityWords{"Power", "Power", "Thrust", "Thrust"};
const LegacyWords kKeepSizeWords{"Keep", "Size"};

constexpr int32_t kSizingByPower = 1;

// One value per speed point, in speed order.
template <class Value>
std::vector<double> PerSpeed(const clsMVSpeedPerformance& results, Value value) {
  std::vector<double> values;
  values.reserve(static_cast<size_t>(std::max<int16_t>(results.count(), 0)));
  for (int16_t i = 0; i < results.count(); ++i) values.push_back(value(results, i));
  return values;
}

// The speeds; the single value 0 when there is none.
std::vector<double> Speeds(S& s) {
  std::vector<double> speeds =
      PerSpeed(s.results, [](const Record& r, int16_t i) { return r.Speed(i); });
  if (speeds.empty()) speeds.push_back(0.0);
  return speeds;
}

// The splits of the bare-hull coefficient: the viscous part above friction,
// the rest after the viscous part and the correlation allowance, and the
// residuary part (total less friction and correlation allowance).
double FormCoef(const Record& r, int16_t i) {
  return r.CoefDragBareHullViscous(i) - r.CoefDragBareHullFriction(i);
}
double WaveCoef(const Record& r, int16_t i) {
  return r.CoefDragBareHull(i) - r.CoefDragBareHullViscous(i) - r.CoefDragBareHullCorrAllowance(i);
}
double ResiCoef(const Record& r, int16_t i) {
  return r.CoefDragBareHull(i) - r.CoefDragBareHullFriction(i) - r.CoefDragBareHullCorrAllowance(i);
}

// The values of one result getter at every speed.
#define VARNEL_PER_SPEED(Getter) \
  [](S& s) { return PerSpeed(s.results, [](const Record& r, int16_t i) { return r.Getter(i); }); }

bool SizedByPower(S& s) { return s.sizing.PropellerSizingIdentity() == kSizingByPower; }

// The design load as the sizing takes it; the project keeps the
// efficiencies the user entered.
double DesignLoad(S& s) {
  if (!SizedByPower(s)) return s.sizing.ReferenceThrustPerPropeller();
  return s.sizing.ReferencePowerBrakePerPropeller() *
         GearEfficiencyAsRead(s.propulsion) * ShaftEfficiencyAsRead(s.propulsion);
}

double LoadDesignPoint(S& s) {
  return LegacyPercent(SizedByPower(s) ? s.sizing.ReferencePowerDesignPoint()
                                       : s.sizing.ReferenceThrustDesignPoint());
}

std::optional<double> DesignSpeed(S& s) {
  const std::optional<int16_t> design = LegacyDesignSpeedRecord(s.results);
  if (!design) return std::nullopt;
  return s.results.Speed(*design);
}

}  // namespace

std::span<const LegacyTag> LegacySpeedsTags() {
  static const LegacyTag kTags[] = {FloatArray("Speeds", Speeds)};
  return kTags;
}

// Every array the legacy import reads from [Results] is written, so that the
// file imports whole: the speed numbers first, the propulsion results last.
std::span<const LegacyTag> LegacyResultsTags() {
  static const LegacyTag kTags[] = {
      FloatArray("FroudeLen", VARNEL_PER_SPEED(CoefFroudeLength)),
      FloatArray("FroudeVol", VARNEL_PER_SPEED(CoefFroudeVolume)),
      FloatArray("HullReyNum", VARNEL_PER_SPEED(CoefReynoldsLength)),
      FloatArray("FricCoef", VARNEL_PER_SPEED(CoefDragBareHullFriction)),
      FloatArray("FormCoef", [](S& s) { return PerSpeed(s.results, FormCoef); }),
      FloatArray("WaveCoef", [](S& s) { return PerSpeed(s.results, WaveCoef); }),
      FloatArray("ResiCoef", [](S& s) { return PerSpeed(s.results, ResiCoef); }),
      FloatArray("HullCoef", VARNEL_PER_SPEED(CoefDragBareHull)),
      FloatArray("BareResist", VARNEL_PER_SPEED(DragBareHull)),
      FloatArray("AppResist", VARNEL_PER_SPEED(DragAppendages)),
      FloatArray("WindResist", VARNEL_PER_SPEED(DragWind)),
      FloatArray("SeasResist", VARNEL_PER_SPEED(DragSeas)),
      FloatArray("ChanResist", VARNEL_PER_SPEED(DragChannel)),
      FloatArray("AddResist", VARNEL_PER_SPEED(DragMargin)),
      FloatArray("EqlResist", VARNEL_PER_SPEED(DragEquilibriumPlaning)),
      FloatArray("TotResist", VARNEL_PER_SPEED(DragTotal)),
      FloatArray("BareEffPow", VARNEL_PER_SPEED(PowerEffectiveBareHull)),
      FloatArray("TotEffPow", VARNEL_PER_SPEED(PowerEffectiveTotal)),
      FloatArray("TrimAngle", VARNEL_PER_SPEED(DynamicTrimDeg)),
      FloatArray("WakeFract", VARNEL_PER_SPEED(WakeFraction)),
      FloatArray("ThrDeduct", VARNEL_PER_SPEED(ThrustDeduction)),
      FloatArray("RelRotEff", VARNEL_PER_SPEED(RelRotEfficiency)),
      FloatArray("PropEff", VARNEL_PER_SPEED(PropulsorEfficiency)),
      FloatArray("PropRPM", VARNEL_PER_SPEED(PropulsorRPM)),
      FloatArray("PropThrust", VARNEL_PER_SPEED(PropulsorThrust)),
      FloatArray("Pitch", VARNEL_PER_SPEED(CPMeanPitch)),
      FloatArray("PropDelPow", VARNEL_PER_SPEED(PowerDeliveredPerProp)),
      FloatArray("OverallPC", VARNEL_PER_SPEED(OverallPropulsiveEfficiency)),
      FloatArray("PropShaPow", VARNEL_PER_SPEED(PowerShaftPerProp)),
      FloatArray("TotShaPow", VARNEL_PER_SPEED(PowerShaftTotal)),
      FloatArray("PropBrakPow", VARNEL_PER_SPEED(PowerBrakePerProp)),
      FloatArray("TotBrakPow", VARNEL_PER_SPEED(PowerBrakeTotal)),
      FloatArray("EngineRPM", VARNEL_PER_SPEED(EngineRPM)),
      FloatArray("TotDelThr", VARNEL_PER_SPEED(TotalDeliveredThrust)),
      FloatArray("TowPull", VARNEL_PER_SPEED(TotalNetTowpull)),
      FloatArray("Torque", VARNEL_PER_SPEED(PropulsorTorque)),
      FloatArray("TipSpeed", VARNEL_PER_SPEED(TipSpeed)),
  };
  return kTags;
}

#undef VARNEL_PER_SPEED

std::span<const LegacyTag> LegacyOptSystemTags() {
  static const LegacyTag kTags[] = {
      Word("Identity", kIdentityWords, [](S& s) { return s.sizing.PropellerSizingIdentity(); }),
      Word("OptDiam", kKeepSizeWords, [](S& s) { return s.sizing.DiameterSolution(); }),
      Word("OptPitch", kKeepSizeWords, [](S& s) { return s.sizing.PitchMeanSolution(); }),
      Word("OptBAR", kKeepSizeWords, [](S& s) { return s.sizing.ExpAreaRatioSolution(); }),
      Word("OptGearRatio", kKeepSizeWords, [](S& s) { return s.sizing.GearRatioSolution(); }),
      Float("DesignLoad", DesignLoad),
      Float("LoadDesPt", LoadDesignPoint),
      Float("DesignRPM", [](S& s) { return s.sizing.ReferenceEngineRPM(); }),
      Float("RPMDesPt",
            [](S& s) { return LegacyPercent(s.sizing.ReferenceEngineRPMDesignPoint()); }),
      FloatIfAny("DesignSpeed", DesignSpeed),
      Float("MaxPropDiam", [](S& s) { return s.propulsion.PropellerDiameterMax(); }),
  };
  return kTags;
}

}  // namespace varnel
