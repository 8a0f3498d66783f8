// [Appendage] and [Wind] of the sister program's project file. It keeps
// only the main dimensions of each appendage; areas and surfaces are
// estimated from them, and the kinds it does not carry are cleared.
#include "files/AppendageGeometry.h"
#include "files/ImportedFoilSurface.h"
#include "files/LegacyImportBlocks.h"
#include "files/OstranaImport.h"

namespace varnel {
namespace {

const ImportWords kDragEnabledWords{"Off", "DummyForCalc", "On"};
const ImportWords kAppMethodWords{"% vessel drag",        "Radojcic (simple)",
                                  "Blount/Fox (simple)",  "DummyForFungFPP",
                                  "DummyForFungCPP",      "Holtrop (detailed)",
                                  "DummyForKirkman",      "Hoerner (detailed)",
                                  "Sailboat (detailed)"};
const ImportWords kRudderLocationWords{"Behind prop", "Free Stream"};
const ImportWords kRudderTypeWords{"Balanced", "DummyForPlate", "AftOfSkeg", "AftOfStern"};
const ImportWords kStrutTypeWords{"DummyForZero", "Single", "Vee"};

constexpr int32_t kPlaning = 2;

int32_t OnToLock(int16_t word) { return word == 0 ? 0 : 2; }

}  // namespace

void ReadOstranaAppendageBlock(BlockTagImport& in, ProjectObjects& set) {
  if (!in.Open("Appendage")) return;
  clsMVAppendage& a = *set.appendage;
  clsMVResistance& r = *set.resistance;
  const clsMVUnits& units = *set.units;
  using A = clsMVAppendage;
  const auto number = [&](const char* key, auto let, Dim dim) {
    in.NumberRow(key, a, let, units, dim);
  };
  // An estimate rounded to 5 significant digits.
  const auto estimate = [&](const char* tag, double value, void (A::*let)(double, int32_t)) {
    in.StoreFinite(tag, RoundToDigits(value, 5), [&](double v) { (a.*let)(v, -1); });
  };

  // 1. Drag settings.
  in.Row([&] { r.LetAppendageDragEnabled(OnToLock(in.Word("DragEnabled", kDragEnabledWords))); });
  in.Row([&] {
    r.LetAppendageDragMethod(in.Word("DragMethod", kAppMethodWords));
    a.LetAppendageDefinition(AppendageDefinitionOfMethod(r.AppendageDragMethod()));
  });

  // 2. Position and percentage.
  number("DragPercentage", &A::LetPercentageHullDrag, Dim::None);
  number("XTrEffort", &A::LetXAppendageFwdTr, Dim::Length);
  in.Row([&] {
    const double z = in.Number("ZEffort", units, Dim::Length);
    if (z == 0 && set.ittc78Expansion->HullHydrodynamicType() != kPlaning) return;
    a.LetZAppendageBelowWL(set.hull->DraftSubmergedMax() - z);
  });

  // 3. Rudders.
  in.Row([&] { a.LetRudderCount(in.Integer("RudderCount")); });
  in.Row([&] {
    set.ittc78Expansion->LetRudderLocation(in.Word("RudderLocIndex", kRudderLocationWords));
  });
  in.Row([&] { a.LetRudderType(in.Word("RudderTypeIndex", kRudderTypeWords)); });
  number("RudderChordRoot", &A::LetRudderRootChord, Dim::Length);
  number("RudderChordTip", &A::LetRudderTipChord, Dim::Length);
  number("RudderSpan", &A::LetRudderSpan, Dim::Length);
  in.Row([&] {
    ReadFoilThicknessRatio(in, units, a, a.RudderRootChord(), a.RudderTipChord(), a.RudderSpan(),
                           {&A::RudderTCRatio, &A::LetRudderTCRatio, "RudderTCRatio"});
  });
  in.Row([&] {
    estimate("RudderSpan",
             CalcTrapezoidProjectedArea(units, a.RudderRootChord(), a.RudderTipChord(),
                                        a.RudderSpan()),
             &A::LetRudderProjectedArea);
    estimate("RudderSpan",
             EstimateFoilSurface(in, units, a, a.RudderRootChord(), a.RudderTipChord(), a.RudderSpan(),
                                 {&A::RudderTCRatio, &A::LetRudderTCRatio, "RudderTCRatio"}),
             &A::LetRudderWettedSurface);
    a.LetRudderLESweepAngleDeg(0);
  });

  // 4. Skeg and keel dimensions.
  number("SkegLengthMean", &A::LetSkegMeanLength, Dim::Length);
  number("SkegWidthMean", &A::LetSkegMeanWidth, Dim::Length);
  number("SkegDepthAft", &A::LetSkegHeightAft, Dim::Length);
  number("SkegDepthMid", &A::LetSkegHeightMid, Dim::Length);
  number("SkegDepthFwd", &A::LetSkegHeightFwd, Dim::Length);
  number("SkegProf", &A::LetSkegKeelProjectedArea, Dim::Area);
  number("SkegSurf", &A::LetSkegKeelWettedSurface, Dim::Area);
  number("KeelChordRoot", &A::LetKeelRootChord, Dim::Length);
  number("KeelChordTip", &A::LetKeelTipChord, Dim::Length);
  number("KeelSpan", &A::LetKeelSpan, Dim::Length);
  in.Row([&] {
    ReadFoilThicknessRatio(in, units, a, a.KeelRootChord(), a.KeelTipChord(), a.KeelSpan(),
                           {&A::KeelTCRatio, &A::LetKeelTCRatio, "KeelTCRatio"});
  });
  number("KeelLESweep", &A::LetKeelLESweepAngleDeg, Dim::None);
  number("BulbLength", &A::LetKeelBulbLength, Dim::Length);
  number("BulbDiam", &A::LetKeelBulbDiameter, Dim::Length);

  // 5. Skeg or keel.
  in.Row([&] {
    if (a.KeelRootChord() > 0 && a.KeelSpan() > 0) {
      a.LetSkegKeelType(1);
      a.LetSkegKeelCount(in.Integer("KeelCount"));
      estimate("KeelSpan",
               CalcTrapezoidProjectedArea(units, a.KeelRootChord(), a.KeelTipChord(), a.KeelSpan()),
               &A::LetSkegKeelProjectedArea);
      estimate("KeelSpan",
               EstimateFoilSurface(in, units, a, a.KeelRootChord(), a.KeelTipChord(), a.KeelSpan(),
                                   {&A::KeelTCRatio, &A::LetKeelTCRatio, "KeelTCRatio"}),
               &A::LetSkegKeelWettedSurface);
      return;
    }
    a.LetSkegKeelType(0);
    if (a.SkegKeelProjectedArea() <= 0 && a.SkegKeelWettedSurface() <= 0) return;
    a.LetSkegKeelCount(in.Integer("SkegCount"));
    estimate("SkegProf",
             CalcSimpsonProfileArea(units, a.SkegHeightFwd(), a.SkegHeightMid(), a.SkegHeightAft(),
                                    a.SkegMeanLength()),
             &A::LetSkegKeelProjectedArea);
    estimate("SkegSurf",
             CalcSkegWettedSurface(units, a.SkegKeelProjectedArea(), a.SkegMeanWidth(),
                                   a.SkegMeanLength()),
             &A::LetSkegKeelWettedSurface);
  });

  // 6. Shafting and bossings.
  number("ShaftingLength", &A::LetShaftLength, Dim::Length);
  in.Row([&] {
    a.LetShaftDiameter(in.Number("ShaftingDiam", *set.units, Dim::Length));
    estimate("ShaftingDiam", CalcCylinderWettedSurface(units, a.ShaftLength(), a.ShaftDiameter()),
             &A::LetShaftWettedSurface);
  });
  number("StrutBossLength", &A::LetShaftStrutBossingLength, Dim::Length);
  in.Row([&] {
    a.LetShaftStrutBossingDiameter(in.Number("StrutBossDiam", *set.units, Dim::Length));
    estimate("StrutBossDiam",
             CalcCylinderWettedSurface(units, a.ShaftStrutBossingLength(),
                                       a.ShaftStrutBossingDiameter()),
             &A::LetShaftStrutBossingWettedSurface);
  });
  number("HullBossLength", &A::LetShaftHullBossingLength, Dim::Length);
  in.Row([&] {
    a.LetShaftHullBossingDiameter(in.Number("HullBossDiam", *set.units, Dim::Length));
    estimate("HullBossDiam",
             CalcCylinderWettedSurface(units, a.ShaftHullBossingLength(),
                                       a.ShaftHullBossingDiameter()),
             &A::LetShaftHullBossingWettedSurface);
  });

  // 7. Struts.
  in.Row([&] { a.LetStrutCount(in.Word("StrutTypeIndex", kStrutTypeWords)); });
  number("StrutChordRoot", &A::LetStrutRootChord, Dim::Length);
  number("StrutChordTip", &A::LetStrutTipChord, Dim::Length);
  number("StrutSpan", &A::LetStrutSpan, Dim::Length);
  in.Row([&] {
    ReadFoilThicknessRatio(in, units, a, a.StrutRootChord(), a.StrutTipChord(), a.StrutSpan(),
                           {&A::StrutTCRatio, &A::LetStrutTCRatio, "StrutTCRatio"});
  });
  in.Row([&] {
    estimate("StrutSpan",
             CalcTrapezoidProjectedArea(units, a.StrutRootChord(), a.StrutTipChord(), a.StrutSpan()),
             &A::LetStrutProjectedArea);
    estimate("StrutSpan",
             EstimateFoilSurface(in, units, a, a.StrutRootChord(), a.StrutTipChord(), a.StrutSpan(),
                                 {&A::StrutTCRatio, &A::LetStrutTCRatio, "StrutTCRatio"}),
             &A::LetStrutWettedSurface);
  });

  // 8. The kinds the file does not carry.
  in.Row([&] {
    a.LetStrutPalmDepth(0);
    a.LetStrutPalmWidth(0);
    a.LetStabilizerCount(0);
    a.LetStabilizerWettedSurface(0);
    a.LetBilgeKeelCount(0);
    a.LetBilgeKeelWettedSurface(0);
    ClearStabilizerAndBilgeKeelGeometry(a);
    a.LetTunnelThrusterCount(0);
    a.LetTunnelThrusterDiameter(0);
    a.LetSonarDomeCount(0);
    a.LetSonarDomeWettedSurface(0);
    a.LetMiscAppendageCount(0);
    a.LetMiscAppendageDragArea(0);
    a.LetMiscAppendageDragCoef(0);
  });
}

void ReadOstranaWindBlock(BlockTagImport& in, ProjectObjects& set) {
  clsMVEnvironment& env = *set.environment;
  clsMVResistance& r = *set.resistance;
  if (in.Open("Wind")) {
    in.Row([&] { r.LetWindDragEnabled(OnToLock(in.Word("DragEnabled", kDragEnabledWords))); });
    in.Row([&] { env.LetWindSpeed(in.Number("WindSpeed", *set.units, Dim::Speed)); });
    in.Row([&] { env.LetWindAngleOffBowDeg(in.Number("AngleOffBow")); });
    in.Row([&] { env.LetWindHullTransverseArea(in.Number("AreaWindage", *set.units, Dim::Area)); });
    in.Row([&] {
      const double z = in.Number("ZEffort", *set.units, Dim::Length);
      env.LetWindHullZAreaAboveWL(z > 0 ? z - set.hull->DraftSubmergedMax() : 0);
    });
    in.Row([&] {
      r.LetWindDragMethod(0);
      env.LetWindGradientCorr(0);
      env.LetWindSuperstructureTransverseArea(0);
      env.LetWindSuperstructureZAreaAboveWL(0);
      env.LetWindSuperstructureShape(7);
      env.LetWindHullProfileArea(0);
      env.LetWindSuperstructureProfileArea(0);
    });
  }
  in.Row([&] {
    env.LetSeasSignificantWaveHeight(0);
    env.LetSeasModalWavePeriodSec(0);
    env.LetShallowWaterDepth(0);
    env.LetShallowWaterChannelWidth(0);
    env.LetShallowWaterChannelSideSlopeAngleDeg(0);
    env.LetShallowWaterChannelHullGirth(0);
    env.LetShallowWaterType(0);
  });
}

}  // namespace varnel
