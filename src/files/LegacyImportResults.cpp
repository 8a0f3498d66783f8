// [Speeds], the design speed of [OptSystem] and the result arrays of
// [Results] of a legacy project or model file; the Froude numbers, friction
// and viscous coefficients the file does not hold are computed, and the
// bare-hull drag is reconciled with its total coefficient.
#include <algorithm>
#include <array>
#include <cmath>

#include "files/LegacyImportBlocks.h"
#include "files/SpeedTableImport.h"
#include "prediction/modMVResistanceFriction.h"

namespace varnel {
namespace {

using S = clsMVSpeedPerformance;

constexpr int32_t kFeet = 0;
constexpr int32_t kFeetPerSecond = 3;
constexpr int32_t kPounds = 0;  // force unit index
constexpr double kFrictionFifth = 15.0;

// What a result row may read besides the table.
struct ResultsContext {
  BlockTagImport& in;
  ProjectObjects& set;
  S& speeds;
};

using ResultRule = void (*)(ResultsContext& c, const char* tag, int16_t i, double x);

struct ResultTag {
  const char* tag;
  ResultRule rule;
  // The result a list in a unit fills; none for a number without a unit.
  const ResultItem* item = nullptr;
};

void Store(ResultsContext& c, const char* tag, double value, int16_t i,
           void (S::*let)(double, int16_t)) {
  c.in.StoreFinite(tag, value, [&](double v) { (c.speeds.*let)(v, i); });
}

// Bare-hull drag and total coefficient made to agree (monohull or two hulls),
// worked in slug/ft3, ft2, ft/s and lbf.
void ReconcileDrag(ResultsContext& c, const char* tag, int16_t i) {
  S& s = c.speeds;
  const clsMVHull& hull = *c.set.hull;
  const clsMVWaterProperties& water = *c.set.waterProperties;
  const double hulls = hull.HullConfigType() == 0 ? 1.0 : 2.0;
  const double v = s.Speed(i, kFeetPerSecond);
  const double q = 0.5 * water.Density(0) * hull.WettedSurface(0) * v * v;
  if (s.DragBareHull(i) > 0) {
    if (water.Density() > 0 && hull.WettedSurface() > 0 && s.Speed(i) > 0) {
      const double ct = s.DragBareHull(i, kPounds) / (hulls * q);
      if (!std::isfinite(ct)) return c.in.Unrecognised(tag);
      s.LetCoefDragBareHull(ct, i);
      Store(c, tag, ct - s.CoefDragBareHullViscous(i), i, &S::LetCoefDragBareHullResiduary);
    }
  } else if (s.CoefDragBareHull(i) > 0) {
    c.in.StoreFinite(tag, hulls * s.CoefDragBareHull(i) * q,
                     [&](double r) { s.LetDragBareHull(r, i, kPounds); });
  }
}

#define RESULT_PLAIN(Tag, Name) \
  {Tag, [](ResultsContext& c, const char* t, int16_t i, double x) { Store(c, t, x, i, &S::Let##Name); }}
#define RESULT_DIM(Tag, Name)                                        \
  {Tag, [](ResultsContext& c, const char*, int16_t i, double x) { \
     c.speeds.Let##Name(x, i);                                       \
   },                                                                \
   &S::k##Name}

const ResultTag kResultTags[] = {
    {"FroudeLen",
     [](ResultsContext& c, const char* t, int16_t i, double x) {
       if (c.speeds.CoefFroudeLength(i) <= 0) Store(c, t, x, i, &S::LetCoefFroudeLength);
     }},
    {"FroudeVol",
     [](ResultsContext& c, const char* t, int16_t i, double x) {
       if (c.speeds.CoefFroudeVolume(i) <= 0) Store(c, t, x, i, &S::LetCoefFroudeVolume);
     }},
    {"HullReyNum",
     [](ResultsContext& c, const char* t, int16_t i, double x) {
       S& s = c.speeds;
       s.LetCoefReynoldsLength(x, i);
       const clsMVITTC78Expansion& ittc = *c.set.ittc78Expansion;
       const double cf = CalcFrictionCoef(x, ittc.HullFrictionLine(), c.set.hull->LengthWL(kFeet),
                                          s.Speed(i, kFeetPerSecond), kFrictionFifth);
       Store(c, t, cf, i, &S::LetCoefDragBareHullFriction);
       Store(c, t, ittc.HullFormFactor() * s.CoefDragBareHullFriction(i), i,
             &S::LetCoefDragBareHullViscous);
     }},
    RESULT_DIM("BareResist", DragBareHull),
    {"ResiCoef",
     [](ResultsContext& c, const char* t, int16_t i, double x) {
       S& s = c.speeds;
       Store(c, t, x - (s.CoefDragBareHullViscous(i) - s.CoefDragBareHullFriction(i)), i,
             &S::LetCoefDragBareHullResiduary);
       Store(c, t, s.CoefDragBareHullResiduary(i) + s.CoefDragBareHullViscous(i), i,
             &S::LetCoefDragBareHull);
       ReconcileDrag(c, t, i);
     }},
    RESULT_PLAIN("TrimAngle", DynamicTrimDeg),
    RESULT_PLAIN("HullCoef", CoefDragBareHull),
    RESULT_PLAIN("FricCoef", CoefDragBareHullFriction),
    {"FormCoef",
     [](ResultsContext& c, const char* t, int16_t i, double x) {
       Store(c, t, c.speeds.CoefDragBareHullFriction(i) + x, i, &S::LetCoefDragBareHullViscous);
     }},
    {"WaveCoef",
     [](ResultsContext& c, const char* t, int16_t i, double x) {
       if (x > 0) Store(c, t, x, i, &S::LetCoefDragBareHullResiduary);
     }},
    RESULT_DIM("AppResist", DragAppendages),
    RESULT_DIM("WindResist", DragWind),
    RESULT_DIM("SeasResist", DragSeas),
    RESULT_DIM("ChanResist", DragChannel),
    RESULT_DIM("AddResist", DragMargin),
    RESULT_DIM("TotResist", DragTotal),
    RESULT_DIM("BareEffPow", PowerEffectiveBareHull),
    RESULT_DIM("TotEffPow", PowerEffectiveTotal),
    RESULT_PLAIN("WakeFract", WakeFraction),
    RESULT_PLAIN("ThrDeduct", ThrustDeduction),
    RESULT_PLAIN("RelRotEff", RelRotEfficiency),
    RESULT_PLAIN("PropEff", PropulsorEfficiency),
    RESULT_PLAIN("PropRPM", PropulsorRPM),
    RESULT_DIM("PropThrust", PropulsorThrust),
    RESULT_DIM("Pitch", CPMeanPitch),
    RESULT_DIM("PropDelPow", PowerDeliveredPerProp),
    RESULT_PLAIN("OverallPC", OverallPropulsiveEfficiency),
    RESULT_DIM("PropShaPow", PowerShaftPerProp),
    RESULT_DIM("TotShaPow", PowerShaftTotal),
    RESULT_DIM("PropBrakPow", PowerBrakePerProp),
    RESULT_DIM("TotBrakPow", PowerBrakeTotal),
    RESULT_PLAIN("EngineRPM", EngineRPM),
    RESULT_DIM("TotDelThr", TotalDeliveredThrust),
    RESULT_DIM("TowPull", TotalNetTowpull),
    RESULT_DIM("Torque", PropulsorTorque),
    RESULT_DIM("TipSpeed", TipSpeed),
};

#undef RESULT_PLAIN
#undef RESULT_DIM

constexpr size_t kModelFileResultTags = 6;  // "FroudeLen" to "TrimAngle"

void ReadSpeeds(BlockTagImport& in, ProjectObjects& set) {
  S& s = *set.speedPerformance;
  in.Row([&] {
    std::vector<double> speeds = in.NumberList("Speeds", *set.units, Dim::Speed);
    if (CutToTableSize(speeds)) in.Unrecognised("Speeds");
    s.LetCount(0);
    s.LetCount(static_cast<int16_t>(speeds.size()));
    const bool water = set.waterProperties->Density() > 0;
    for (size_t k = 0; k < speeds.size(); ++k) {
      const auto i = static_cast<int16_t>(k);
      s.LetSpeed(speeds[k], i);
      if (water) SetFroudeNumbers(s, i, *set.hull, &in, "Speeds");
    }
    s.LetDesignSpeedIndex(static_cast<int16_t>(s.count() - 1));
  });
}

void ReadDesignSpeed(BlockTagImport& in, S& s) {
  in.Row([&] {
    if (s.count() < 1) return;
    const double design = in.Number("DesignSpeed");
    // The last speed of the leading run of speeds not above the design speed.
    for (int16_t i = 0; i < s.count() && design >= s.Speed(i); ++i) s.LetDesignSpeedIndex(i);
  });
}

}  // namespace

void ReadLegacyResultBlocks(BlockTagImport& in, ProjectObjects& set, bool isModelFile) {
  S& s = *set.speedPerformance;
  if (in.Open("Speeds")) ReadSpeeds(in, set);
  if (!isModelFile && in.Open("OptSystem")) ReadDesignSpeed(in, s);
  if (!in.Open("Results")) return;
  ResultsContext context{in, set, s};
  const size_t tags = isModelFile ? kModelFileResultTags : std::size(kResultTags);
  for (size_t t = 0; t < tags; ++t) {
    const ResultTag& row = kResultTags[t];
    in.Row([&] {
      const std::vector<double> values =
          in.NumberList(row.tag, *set.units, row.item ? row.item->dim : Dim::None);
      const size_t n = std::min(values.size(), static_cast<size_t>(std::max<int16_t>(s.count(), 0)));
      for (size_t k = 0; k < n; ++k) row.rule(context, row.tag, static_cast<int16_t>(k), values[k]);
    });
  }
}

}  // namespace varnel
