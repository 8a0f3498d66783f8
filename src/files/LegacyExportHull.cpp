// [Hull] of the legacy project file. The older layout measures LCB and LCF
// aft from one waterline length forward of the transom, the bulb nose
// forward of that point, and heights up from the baseline at the draft.
#include "files/LegacyExportValues.h"
#include "files/LegacyTagTable.h"

namespace varnel {
namespace {

using S = LegacyExportSource;

const LegacyWords kHullConfigWords{"Monohull", "Catamaran"};
const LegacyWords kHullTypeWords{"Ctbased", "Ctbased", "Planing"};
const LegacyWords kChineWords{"RoundBilge", "HardChine"};
const LegacyWords kBowShapeWords{"UShape", "Normal", "VShape"};
const LegacyWords kSternShapeWords{"UShape", "Normal", "VShape", "VExtreme"};
const LegacyWords kFlapBehindWords{"Yes", "No", "No"};

constexpr int32_t kInterceptor = 2;  // transom lift device type

}  // namespace

std::span<const LegacyTag> LegacyHullTags() {
  static const LegacyTag kTags[] = {
      Word("HullConfig", kHullConfigWords, [](S& s) { return s.hull.HullConfigType(); }),
      Word("HullType", kHullTypeWords, [](S& s) { return s.hull.HullHydrodynamicDataSet(); }),
      Word("ChineType", kChineWords, [](S& s) { return s.hull.ChineType(); }),
      Float("LengthPP", [](S& s) { return s.hull.LengthWL(); }),
      Float("LengthWL", [](S& s) { return s.hull.LengthWL(); }),
      Constant("WLAftOfFP", 0),
      Constant("Trim", 0),
      Float("HullDispl", [](S& s) { return s.hull.Displacement(); }),
      Float("BeamWL", [](S& s) { return s.hull.BeamWLMax(); }),
      Float("Draft", [](S& s) { return s.hull.DraftSubmergedMax(); }),
      Float("WettedSurf", [](S& s) { return s.hull.WettedSurface(); }),
      Float("MaxSecArea", [](S& s) { return s.hull.AreaSectMax(); }),
      Float("MidshiCoef", [](S& s) { return s.hull.CoefAreaSectMax(); }),
      Float("WaterpArea", [](S& s) { return s.hull.AreaWaterplane(); }),
      Float("LCBHull",
            [](S& s) { return LegacyLcbFromForward(s.hull.LengthWL(), s.hull.XBuoyancyFwdTr()); }),
      Float("LCFHull", [](S& s) {
        return LegacyLcfFromForward(s.hull.LengthWL(), s.hull.XAreaWaterplaneFwdTr());
      }),
      Float("BulSecArea", [](S& s) { return s.hull.BulbAreaSect(); }),
      Float("VCABulb", [](S& s) {
        return LegacyHeightAboveBase(s.hull.DraftSubmergedMax(), s.hull.ZBulbAreaSectBelowWL());
      }),
      Float("LengthFore",
            [](S& s) { return LegacyBulbLengthFore(s.hull.LengthWL(), s.hull.XBulbNoseFwdTr()); }),
      Float("TraSecArea", [](S& s) { return s.hull.AreaSectAtTr(); }),
      Float("BeamTransom", [](S& s) { return s.hull.BeamWLAtTr(); }),
      Float("DraftTransom", [](S& s) { return s.hull.ImmersionDraftAtTr(); }),
      Float("HalfEntAng", [](S& s) { return s.hull.AngleHalfEntDeg(); }),
      Word("BowShape", kBowShapeWords,
           [](S& s) { return LegacyBowShapeClass(s.hull.BowShapeFactor()); }),
      Word("SternShape", kSternShapeWords,
           [](S& s) { return LegacySternShapeClass(s.hull.SternShapeFactor()); }),
      Float("LengthCh", [](S& s) { return s.hull.LengthProjPlaningBottom(); }),
      Float("ProBotArea", [](S& s) { return s.hull.AreaProjPlaningBottom(); }),
      Float("LCGtoTrans", [](S& s) { return s.hull.XGravityFwdTr(); }),
      Float("VCGHull", [](S& s) {
        return LegacyHeightAboveBase(s.hull.DraftSubmergedMax(), s.hull.ZGravityBelowWL());
      }),
      Float("LCEProp", [](S& s) { return s.hull.XPropulsorFwdTr(); }),
      Float("VCEProp", [](S& s) {
        return LegacyHeightAboveBase(s.hull.DraftSubmergedMax(), s.hull.ZPropulsorBelowWL());
      }),
      Float("BeamCh", [](S& s) { return s.hull.FwdStationChineBeam(); }),
      Float("Deadrise", [](S& s) { return s.hull.FwdStationAngleDeadriseDeg(); }),
      Float("HullSpacing", [](S& s) { return s.hull.DemihullSpacing(); }),
      // Read before [OptSystem] may replace an efficiency of 0 or less.
      Float("ShaftEff", [](S& s) { return s.propulsion.ShaftEfficiency(); }),
      Float("GearEff", [](S& s) { return s.propulsion.GearEfficiency(); }),
      Float("GearRatio", [](S& s) { return s.propulsion.GearRatio(); }),
      Float("ShaftAngle", [](S& s) { return s.propulsion.AngleShaftDeg(); }),
      Float("AddedMCoef", [](S& s) { return s.propulsion.AddedMassMult(); }),
      Float("TunnelDiam", [](S& s) { return s.propulsion.PropellerTunnelEffectiveDiameter(); }),
      Float("TunnelDepth", [](S& s) { return s.propulsion.PropellerTunnelRecessDepth(); }),
      Integer("NumFlaps", [](S& s) -> int16_t {
        return s.hull.TransomLiftDeviceType() == kInterceptor ? 0 : s.hull.TransomLiftDeviceCount();
      }),
      Word("FlapBehind", kFlapBehindWords, [](S& s) { return s.hull.TransomLiftDeviceType(); }),
      Float("FlapChord", [](S& s) { return s.hull.TransomLiftDeviceChordDepth(); }),
      Float("FlapSpan", [](S& s) { return s.hull.TransomLiftDeviceSpan(); }),
      Float("FlapAngle", [](S& s) { return s.hull.TransomLiftDeviceDeflectionDeg(); }),
  };
  return kTags;
}

}  // namespace varnel
