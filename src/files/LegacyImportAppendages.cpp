// [Appendages] of a legacy project file. The older layout has no counts for
// most kinds and holds totals over all propulsors; the counts are derived
// from the values present, totals are divided, and missing areas and
// surfaces are estimated from the dimensions.
#include <cmath>

#include "core/modMVAllData.h"
#include "files/AppendageGeometry.h"
#include "files/ImportedFoilSurface.h"
#include "files/LegacyImportBlocks.h"

namespace varnel {
namespace {

const ImportWords kStrutWords{"DummyForZero", "No", "Yes"};
const ImportWords kRudderInDiskWords{"Yes", "No"};

constexpr int32_t kHadler = 7;
constexpr int32_t kKirkman = 6;
constexpr int32_t kBalancedFoil = 0;
constexpr int32_t kAftOfSkeg = 2;
constexpr int32_t kAftOfStern = 3;
constexpr int32_t kBehindPropeller = 0;
constexpr int32_t kSkeg = 0;
constexpr int32_t kKeel = 1;
constexpr int32_t kFeet = 0;        // length unit index
constexpr int32_t kSquareFeet = 0;  // area unit index

double FiveDigits(double value) { return RoundToDigits(value, 5); }

// The span of a trapezoid from its area and chords in square feet and feet,
// stored in feet (the property converts it).
template <class LetSpan>
void DeriveSpan(BlockTagImport& in, const char* tag, double areaSquareFeet, double rootFeet,
                double tipFeet, LetSpan let) {
  const double span = areaSquareFeet / (0.5 * (rootFeet + tipFeet));
  in.StoreFinite(tag, FiveDigits(span), [&](double v) { let(v, kFeet); });
}

}  // namespace

void ReadLegacyAppendagesBlock(BlockTagImport& in, ProjectObjects& set) {
  if (!in.Open("Appendages")) return;
  clsMVAppendage& a = *set.appendage;
  clsMVPropulsion& p = *set.propulsion;
  const clsMVUnits& units = *set.units;
  using A = clsMVAppendage;
  const auto number = [&](const char* key, auto let, Dim dim) {
    in.NumberRow(key, a, let, units, dim);
  };
  // A propulsor count below 1 counts as 1.
  const auto propulsors = [&]() -> int16_t {
    const int16_t count = p.PropulsorCountPerHull();
    return count < 1 ? int16_t{1} : count;
  };
  const auto estimate = [&](const char* tag, double value, void (A::*let)(double, int32_t)) {
    in.StoreFinite(tag, FiveDigits(value), [&](double v) { (a.*let)(v, -1); });
  };

  // 1. Position and drag method.
  number("LCEApp", &A::LetXAppendageFwdTr, Dim::Length);
  in.Row([&] {
    bool missing = false;
    const double z = in.NumberOrMissing("VCEApp", missing, units, Dim::Length);
    in.StoreFinite("VCEApp", missing ? 0 : set.hull->DraftSubmergedMax() - z,
                   [&](double v) { a.LetZAppendageBelowWL(v); });
  });
  in.Row([&] {
    if (in.Number("ApDragMult") > 1 && set.resistance->AppendageDragMethod() == kHadler) {
      set.resistance->LetAppendageDragMethod(kKirkman);
    }
  });

  // 2. Shafting and bossings.
  number("ShaBosLen", &A::LetShaftLength, Dim::Length);
  number("ShaBosDiam", &A::LetShaftDiameter, Dim::Length);
  number("ShaftSurf", &A::LetShaftWettedSurface, Dim::Area);
  number("StrBosSurf", &A::LetShaftStrutBossingWettedSurface, Dim::Area);
  number("HulBosSurf", &A::LetShaftHullBossingWettedSurface, Dim::Area);
  in.Row([&] {
    if (p.PropulsorCountPerHull() < 1) p.LetPropulsorCountPerHull(1);
    const double n = propulsors();
    a.LetShaftWettedSurface(a.ShaftWettedSurface() / n);
    a.LetShaftStrutBossingWettedSurface(a.ShaftStrutBossingWettedSurface() / n);
    a.LetShaftHullBossingWettedSurface(a.ShaftHullBossingWettedSurface() / n);
    if (a.ShaftWettedSurface() <= 0) {
      estimate("ShaftSurf", CalcCylinderWettedSurface(units, a.ShaftLength(), a.ShaftDiameter()),
               &A::LetShaftWettedSurface);
    }
    if (a.ShaftStrutBossingWettedSurface() <= 0) {
      estimate("StrBosSurf",
               CalcCylinderWettedSurface(units, a.ShaftStrutBossingLength(),
                                         a.ShaftStrutBossingDiameter()),
               &A::LetShaftStrutBossingWettedSurface);
    }
    if (a.ShaftHullBossingWettedSurface() <= 0) {
      estimate("HulBosSurf",
               CalcCylinderWettedSurface(units, a.ShaftHullBossingLength(),
                                         a.ShaftHullBossingDiameter()),
               &A::LetShaftHullBossingWettedSurface);
    }
  });

  // 3. Struts.
  in.Row([&] { a.LetStrutCount(in.Word("VStrut", kStrutWords)); });
  in.Row([&] {
    a.LetStrutRootChord(in.Number("StrutChord", *set.units, Dim::Length));
    a.LetStrutTipChord(a.StrutRootChord());
  });
  in.Row([&] {
    ReadFoilThicknessRatio(in, units, a, a.StrutRootChord(), a.StrutTipChord(), a.StrutSpan(),
                           {&A::StrutTCRatio, &A::LetStrutTCRatio, "StrTCRatio"});
  });
  number("StrutProf", &A::LetStrutProjectedArea, Dim::Area);
  number("ShaBraSurf", &A::LetStrutWettedSurface, Dim::Area);
  number("PalmThick", &A::LetStrutPalmDepth, Dim::Length);
  number("PalmWidth", &A::LetStrutPalmWidth, Dim::Length);
  in.Row([&] {
    if (a.StrutRootChord() <= 0 && a.StrutWettedSurface() <= 0) a.LetStrutCount(0);
    if (a.StrutCount() > 0 && p.PropulsorCountPerHull() > 0) {
      a.LetStrutWettedSurface(a.StrutWettedSurface() /
                              (static_cast<double>(a.StrutCount()) * p.PropulsorCountPerHull()));
    }
    if (a.StrutProjectedArea() <= 0) {
      estimate("StrutProf",
               CalcTrapezoidProjectedArea(units, a.StrutRootChord(), a.StrutTipChord(),
                                          a.StrutSpan()),
               &A::LetStrutProjectedArea);
    } else if (a.StrutSpan() <= 0 && (a.StrutRootChord() > 0 || a.StrutTipChord() > 0)) {
      DeriveSpan(in, "StrutProf", a.StrutProjectedArea(kSquareFeet), a.StrutRootChord(kFeet), a.StrutTipChord(kFeet),
                 [&](double v, int32_t u) { a.LetStrutSpan(v, u); });
    }
    if (a.StrutWettedSurface() <= 0) {
      estimate("ShaBraSurf",
               EstimateFoilSurface(in, units, a, a.StrutRootChord(), a.StrutTipChord(),
                                   a.StrutSpan(), {&A::StrutTCRatio, &A::LetStrutTCRatio, "StrTCRatio"}),
               &A::LetStrutWettedSurface);
    }
  });

  // 4. Rudders.
  clsMVITTC78Expansion& ittc = *set.ittc78Expansion;
  in.Row([&] { a.LetRudderCount(in.Integer("NumRudders")); });
  in.Row([&] { ittc.LetRudderLocation(in.Word("RudInDisk", kRudderInDiskWords)); });
  in.Row([&] {
    const double coef = in.Number("RudderCoef");
    a.LetRudderType(coef > 2 || ittc.RudderLocation() == kBehindPropeller ? kBalancedFoil
                                                                           : kAftOfSkeg);
  });
  number("RudRootChord", &A::LetRudderRootChord, Dim::Length);
  number("RudTipChord", &A::LetRudderTipChord, Dim::Length);
  in.Row([&] {
    if (a.RudderRootChord() != 0) return;
    a.LetRudderRootChord(in.Number("RudChord", *set.units, Dim::Length));
    a.LetRudderTipChord(a.RudderRootChord());
  });
  number("RudderSpan", &A::LetRudderSpan, Dim::Length);
  in.Row([&] {
    ReadFoilThicknessRatio(in, units, a, a.RudderRootChord(), a.RudderTipChord(), a.RudderSpan(),
                           {&A::RudderTCRatio, &A::LetRudderTCRatio, "RudTCRatio"});
  });
  number("RudLESweep", &A::LetRudderLESweepAngleDeg, Dim::None);
  number("RudderProf", &A::LetRudderProjectedArea, Dim::Area);
  number("RudderSurf", &A::LetRudderWettedSurface, Dim::Area);
  in.Row([&] {
    if (a.RudderCount() == 0 && (a.RudderRootChord() > 0 || a.RudderWettedSurface() > 0)) {
      ittc.LetRudderLocation(kBehindPropeller);
      a.LetRudderType(kBalancedFoil);
    }
    if (a.RudderType() == kAftOfSkeg || a.RudderType() == kAftOfStern) {
      a.LetRudderCount(1);
    } else {
      a.LetRudderCount(propulsors());
    }
    a.LetRudderWettedSurface(a.RudderWettedSurface() / a.RudderCount());
    if (a.RudderProjectedArea() <= 0) {
      estimate("RudderProf",
               CalcTrapezoidProjectedArea(units, a.RudderRootChord(), a.RudderTipChord(),
                                          a.RudderSpan()),
               &A::LetRudderProjectedArea);
    } else if (a.RudderSpan() <= 0 && (a.RudderRootChord() > 0 || a.RudderTipChord() > 0)) {
      DeriveSpan(in, "RudderProf", a.RudderProjectedArea(kSquareFeet), a.RudderRootChord(kFeet), a.RudderTipChord(kFeet),
                 [&](double v, int32_t u) { a.LetRudderSpan(v, u); });
    }
    if (a.RudderWettedSurface() <= 0) {
      estimate("RudderSurf",
               EstimateFoilSurface(in, units, a, a.RudderRootChord(), a.RudderTipChord(),
                                   a.RudderSpan(), {&A::RudderTCRatio, &A::LetRudderTCRatio, "RudTCRatio"}),
               &A::LetRudderWettedSurface);
    }
  });

  // 5. Skeg or keel.
  number("SkegLen", &A::LetSkegMeanLength, Dim::Length);
  number("SkegProf", &A::LetSkegKeelProjectedArea, Dim::Area);
  number("SkegSurf", &A::LetSkegKeelWettedSurface, Dim::Area);
  number("KlRootChord", &A::LetKeelRootChord, Dim::Length);
  number("KlTipChord", &A::LetKeelTipChord, Dim::Length);
  number("KeelSpan", &A::LetKeelSpan, Dim::Length);
  in.Row([&] {
    ReadFoilThicknessRatio(in, units, a, a.KeelRootChord(), a.KeelTipChord(), a.KeelSpan(),
                           {&A::KeelTCRatio, &A::LetKeelTCRatio, "KeelTCRatio"});
  });
  number("KeelLESweep", &A::LetKeelLESweepAngleDeg, Dim::None);
  number("BulbLength", &A::LetKeelBulbLength, Dim::Length);
  number("BulbDiam", &A::LetKeelBulbDiameter, Dim::Length);
  in.Row([&] {
    if (a.KeelRootChord() > 0 && a.KeelSpan() > 0) {
      a.LetSkegKeelType(kKeel);
      a.LetSkegKeelCount(1);
    } else {
      a.LetSkegKeelType(kSkeg);
      if (a.SkegKeelProjectedArea() > 0 || a.SkegKeelWettedSurface() > 0) a.LetSkegKeelCount(1);
    }
    const bool keel = a.SkegKeelType() == kKeel;
    if (a.SkegKeelProjectedArea() <= 0) {
      estimate("SkegProf",
               keel ? CalcTrapezoidProjectedArea(units, a.KeelRootChord(), a.KeelTipChord(),
                                                 a.KeelSpan())
                    : CalcSimpsonProfileArea(units, a.SkegHeightFwd(), a.SkegHeightMid(),
                                             a.SkegHeightAft(), a.SkegMeanLength()),
               &A::LetSkegKeelProjectedArea);
    } else if (a.KeelSpan() <= 0 && (a.KeelRootChord() > 0 || a.KeelTipChord() > 0)) {
      DeriveSpan(in, "SkegProf", a.SkegKeelProjectedArea(kSquareFeet), a.KeelRootChord(kFeet), a.KeelTipChord(kFeet),
                 [&](double v, int32_t u) { a.LetKeelSpan(v, u); });
    }
    if (a.SkegKeelWettedSurface() <= 0) {
      estimate("SkegSurf",
               keel ? EstimateFoilSurface(in, units, a, a.KeelRootChord(), a.KeelTipChord(), a.KeelSpan(),
                                          {&A::KeelTCRatio, &A::LetKeelTCRatio, "KeelTCRatio"})
                    : CalcSkegWettedSurface(units, a.SkegKeelProjectedArea(), a.SkegMeanWidth(),
                                            a.SkegMeanLength()),
               &A::LetSkegKeelWettedSurface);
    }
  });

  // 6. Fins, bilge keels, thruster, dome: a pair's total halved per item.
  in.Row([&] {
    const double fins = in.Number("FinStaSurf", units, Dim::Area);
    a.LetStabilizerWettedSurface(fins > 0 ? 0.5 * fins : fins);
    a.LetStabilizerCount(fins > 0 ? 2 : 0);
  });
  in.Row([&] {
    const double keels = in.Number("BilgekSurf", units, Dim::Area);
    a.LetBilgeKeelWettedSurface(keels > 0 ? 0.5 * keels : keels);
    a.LetBilgeKeelCount(keels > 0 ? 2 : 0);
  });
  in.Row([&] {
    a.LetTunnelThrusterDiameter(in.Number("BowThrDiam", *set.units, Dim::Length));
    a.LetTunnelThrusterCount(a.TunnelThrusterDiameter() > 0 ? 1 : 0);
  });
  in.Row([&] {
    a.LetSonarDomeWettedSurface(in.Number("DomeSurf", *set.units, Dim::Area));
    a.LetSonarDomeCount(a.SonarDomeWettedSurface() > 0 ? 1 : 0);
  });

  // 7. Further drag area.
  number("ExtAppArea", &A::LetMiscAppendageDragArea, Dim::Area);
  in.Row([&] {
    a.LetMiscAppendageDragCoef(in.Number("ExtAppCoef"));
    a.LetMiscAppendageCount(a.MiscAppendageDragArea() > 0 ? 1 : 0);
  });

  // 8. What the older layout does not carry.
  in.Row([&] {
    a.LetPercentageHullDrag(0);
    a.LetShaftStrutBossingLength(0);
    a.LetShaftStrutBossingDiameter(0);
    a.LetShaftHullBossingLength(0);
    a.LetShaftHullBossingDiameter(0);
    a.LetSkegMeanWidth(0);
    a.LetSkegHeightAft(0);
    a.LetSkegHeightMid(0);
    a.LetSkegHeightFwd(0);
    ClearStabilizerAndBilgeKeelGeometry(a);
  });
}

void ClearStabilizerAndBilgeKeelGeometry(clsMVAppendage& a) {
  a.LetStabilizerRootChord(0);
  a.LetStabilizerTipChord(0);
  a.LetStabilizerSpan(0);
  a.LetStabilizerTCRatio(0);
  a.LetStabilizerProjectedArea(0);
  a.LetStabilizerLESweepAngleDeg(0);
  a.LetStabilizerDynamicMultiplier(1);
  a.LetBilgeKeelMeanLength(0);
  a.LetBilgeKeelMeanProjection(0);
}

}  // namespace varnel
