// [Hull] of a legacy project or model file. The older layout measures
// positions aft of the forward perpendicular and heights above the
// baseline; the hull keeps positions forward of the transom and depths
// below the waterline.
#include <cmath>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "files/LegacyImportBlocks.h"

namespace varnel {
namespace {

const ImportWords kHullConfigWords{"Monohull", "Catamaran"};
const ImportWords kHullTypeWords{"Dummy0", "Ctbased", "Planing"};
const ImportWords kChineWords{"RoundBilge", "HardChine"};
const ImportWords kShapeWords{"UShape", "Normal", "VShape", "VExtreme"};
const ImportWords kFlapBehindWords{"Yes", "No"};

constexpr int32_t kMetre = 1;
constexpr int32_t kSquareMetre = 1;

// The shape factor of the word's position: 1, 0, -1, -2.
double ShapeFactor(int16_t index) { return 1.0 - index; }

}  // namespace

double RoundToLengthFormat(const clsMVUnits& units, double value) {
  // One number locale both ways, so the stored value never depends on the
  // user's decimal separator; no grouping, so the text reads back whole.
  NumberLocale locale = NumberLocale::Invariant();
  locale.groupSeparator.clear();
  return LeadingNumber(FormatNumber(value, units.LengthFormat(), locale));
}

void SetChineStations(BlockTagImport& in, const clsMVUnits& units, clsMVHull& hull,
                      const char* beamKey, const char* deadriseKey) {
  in.Row([&] {
    const double chineLength = hull.LengthProjPlaningBottom();
    hull.LetFwdStationXPositionFwdTr(chineLength > 0 ? 0.5 * chineLength : hull.XGravityFwdTr());
  });
  in.Row([&] { hull.LetFwdStationChineBeam(in.Number(beamKey, units, Dim::Length)); });
  in.Row([&] { hull.LetFwdStationAngleDeadriseDeg(in.Number(deadriseKey)); });
  in.Row([&] {
    const double beam = hull.FwdStationChineBeam();
    if (beam <= 0) return;
    const double height = hull.DraftSubmergedMax() -
                          0.5 * beam * std::tan(hull.FwdStationAngleDeadriseDeg() * DegToRad());
    in.StoreFinite(deadriseKey, height, [&](double v) {
      hull.LetFwdStationZChineHeightBelowWL(RoundToLengthFormat(units, v));
    });
  });
  in.Row([&] {
    hull.LetAftStationXPositionFwdTr(0);
    hull.LetAftStationChineBeam(hull.FwdStationChineBeam());
    hull.LetAftStationAngleDeadriseDeg(hull.FwdStationAngleDeadriseDeg());
    hull.LetAftStationZChineHeightBelowWL(hull.FwdStationZChineHeightBelowWL());
    hull.LetEffectiveChineWarpDeg(0);
  });
}

bool ReadLegacyHullBlock(BlockTagImport& in, const clsMVUnits& units, clsMVHull& hull,
                         clsMVPropulsion* propulsion) {
  if (!in.Open("Hull")) return false;
  double trim = 0;
  double wlAftOfFP = 0;
  const auto number = [&](const char* key, auto let, Dim dim) {
    in.NumberRow(key, hull, let, units, dim);
  };
  const auto positive = [&](const char* key, auto compute, auto let, Dim dim) {
    in.PositiveRow(key, hull, compute, let, units, dim);
  };

  in.Row([&] { hull.LetHullConfigType(in.Word("HullConfig", kHullConfigWords)); });
  in.Row([&] { hull.LetHullHydrodynamicDataSet(in.Word("HullType", kHullTypeWords)); });
  in.Row([&] { hull.LetChineType(in.Word("ChineType", kChineWords)); });
  in.Row([&] { in.Number("LengthPP"); });
  in.Row([&] { trim = in.Number("Trim", units, Dim::Length); });
  number("HullDispl", &clsMVHull::LetDisplacement, Dim::Weight);
  number("LengthWL", &clsMVHull::LetLengthWL, Dim::Length);
  in.Row([&] { wlAftOfFP = in.Number("WLAftOfFP", units, Dim::Length); });
  number("BeamWL", &clsMVHull::LetBeamWLMax, Dim::Length);
  number("Draft", &clsMVHull::LetDraftSubmergedMax, Dim::Length);
  number("WettedSurf", &clsMVHull::LetWettedSurface, Dim::Area);
  number("MaxSecArea", &clsMVHull::LetAreaSectMax, Dim::Area);
  in.Row([&] {
    if (hull.AreaSectMax() > 0 || hull.DraftSubmergedMax() <= 0 || hull.BeamWLMax() <= 0) return;
    const double area =
        in.Number("MidshiCoef") * hull.DraftSubmergedMax(kMetre) * hull.BeamWLMax(kMetre);
    in.StoreFinite("MidshiCoef", area, [&](double v) { hull.LetAreaSectMax(v, kSquareMetre); });
  });
  number("WaterpArea", &clsMVHull::LetAreaWaterplane, Dim::Area);
  in.Row([&] {
    if (hull.AreaWaterplane() > 0 || hull.LengthWL() <= 0 || hull.BeamWLMax() <= 0) return;
    const double area = in.Number("WaterpCoef") * hull.LengthWL(kMetre) * hull.BeamWLMax(kMetre);
    in.StoreFinite("WaterpCoef", area, [&](double v) { hull.LetAreaWaterplane(v, kSquareMetre); });
  });
  positive("LCBHull", [&](double x) { return hull.LengthWL() + wlAftOfFP - x; },
           &clsMVHull::LetXBuoyancyFwdTr, Dim::Length);
  positive("LCFHull", [&](double x) { return hull.LengthWL() + wlAftOfFP - x; },
           &clsMVHull::LetXAreaWaterplaneFwdTr, Dim::Length);
  in.Row([&] { hull.LetZBuoyancyBelowWL(0); });
  number("BulSecArea", &clsMVHull::LetBulbAreaSect, Dim::Area);
  positive("VCABulb", [&](double x) { return hull.DraftSubmergedMax() - 0.5 * trim - x; },
           &clsMVHull::LetZBulbAreaSectBelowWL, Dim::Length);
  positive("LengthFore", [&](double x) { return hull.LengthWL() + wlAftOfFP + x; },
           &clsMVHull::LetXBulbNoseFwdTr, Dim::Length);
  number("TraSecArea", &clsMVHull::LetAreaSectAtTr, Dim::Area);
  number("BeamTransom", &clsMVHull::LetBeamWLAtTr, Dim::Length);
  number("DraftTransom", &clsMVHull::LetImmersionDraftAtTr, Dim::Length);
  number("HalfEntAng", &clsMVHull::LetAngleHalfEntDeg, Dim::None);
  in.Row([&] { hull.LetBowShapeFactor(ShapeFactor(in.Word("BowShape", kShapeWords))); });
  in.Row([&] { hull.LetSternShapeFactor(ShapeFactor(in.Word("SternShape", kShapeWords))); });
  number("LengthCh", &clsMVHull::LetLengthProjPlaningBottom, Dim::Length);
  number("ProBotArea", &clsMVHull::LetAreaProjPlaningBottom, Dim::Area);
  number("LCGtoTrans", &clsMVHull::LetXGravityFwdTr, Dim::Length);
  positive("VCGHull", [&](double x) { return hull.DraftSubmergedMax() - x; },
           &clsMVHull::LetZGravityBelowWL, Dim::Length);
  number("LCEProp", &clsMVHull::LetXPropulsorFwdTr, Dim::Length);
  in.Row([&] {
    bool missing = false;
    const double x = in.NumberOrMissing("VCEProp", missing, units, Dim::Length);
    if (propulsion == nullptr) {
      // Hull only: a height of 0 or less keeps the new hull's value.
      if (x > 0) hull.LetZPropulsorBelowWL(hull.DraftSubmergedMax() - x);
    } else {
      in.StoreFinite("VCEProp", missing ? 0 : hull.DraftSubmergedMax() - x,
                     [&](double v) { hull.LetZPropulsorBelowWL(v); });
    }
  });
  SetChineStations(in, units, hull, "BeamCh", "Deadrise");
  number("HullSpacing", &clsMVHull::LetDemihullSpacing, Dim::Length);
  if (propulsion != nullptr) {
    in.Row([&] { propulsion->LetShaftEfficiency(in.Number("ShaftEff")); });
    in.Row([&] { propulsion->LetGearEfficiency(in.Number("GearEff")); });
    in.Row([&] { propulsion->LetGearRatio(in.Number("GearRatio")); });
  }
  in.Row([&] { hull.LetAngleShaftDeg(in.Number("ShaftAngle")); });
  number("TunnelDiam", &clsMVHull::LetPropellerTunnelEffectiveDiameter, Dim::Length);
  number("TunnelDepth", &clsMVHull::LetPropellerTunnelRecessDepth, Dim::Length);
  if (propulsion != nullptr) {
    in.Row([&] { propulsion->LetAddedMassMult(in.Number("AddedMCoef")); });
  }
  in.Row([&] { hull.LetTransomLiftDeviceCount(in.Integer("NumFlaps")); });
  in.Row([&] { hull.LetTransomLiftDeviceType(in.Word("FlapBehind", kFlapBehindWords)); });
  in.Row([&] { hull.LetTransomLiftDeviceChordDepth(in.Number("FlapChord", units, Dim::Length)); });
  number("FlapSpan", &clsMVHull::LetTransomLiftDeviceSpan, Dim::Length);
  number("FlapAngle", &clsMVHull::LetTransomLiftDeviceDeflectionDeg, Dim::None);
  in.Row([&] {
    if (hull.TransomLiftDeviceCount() == -1) hull.LetTransomLiftDeviceCount(0);
    if (hull.HullConfigType() == -1) hull.LetHullConfigType(0);
    if (hull.ChineType() == -1) hull.LetChineType(0);
    if (hull.TransomLiftDeviceType() == -1) hull.LetTransomLiftDeviceType(0);
  });
  return true;
}

}  // namespace varnel
