// [Propulsion] (or "Proplusion") and [Results] of the sister program's
// project file, and the driver of the whole import.
#include <array>
#include <string_view>

#include "files/ImportRunReport.h"
#include "files/OstranaImport.h"
#include "files/SpeedTableImport.h"

namespace varnel {
namespace {

const ImportWords kSeriesWords{"B-series",
                               "Gawn AEW",
                               "Gawn KCA",
                               "DummyForKaplan19A",
                               "DummyForKaplan19AKC",
                               "DummyForKaplan33",
                               "DummyForKaplan37",
                               "DummyForKaplan37KC",
                               "DummyForSPSeries",
                               "DummyForCycloidal"};
const ImportWords kCavitationWords{"DummyForKeller", "DummyForVanManen", "10", "5"};
const ImportWords kSwitchWords{"Off", "On"};
const ImportWords kEnabledWords{"Off", "DummyForCalc", "On"};
const ImportWords kInteractionMethodWords{
    "Simple displ/semi",    "DummyForSeries60",   "DummyForSSPACargo", "DummyForUDenCargo",
    "DummyForBasicTowboat", "Oortmerssen",        "Holtrop 1984",      "Simple sailboat",
    "Simple planing",       "Series 62 planing",  "Blount/Fox planing", "BasicWaterjet"};
const ImportWords kIdentityWords{"Dummy0", "Power", "Thrust", "Dummy3"};
const ImportWords kSolutionWords{"Keep", "Size"};

constexpr int32_t kByPower = 1;
constexpr int32_t kByTotalDrag = 3;

}  // namespace

void ReadOstranaPropulsionBlock(BlockTagImport& in, ProjectObjects& set, OstranaWorkingValues& w) {
  if (!in.TryOpen("Propulsion") && !in.Open("Proplusion", "Propulsion")) return;
  clsMVPropulsion& p = *set.propulsion;
  clsMVPropeller& prop = *set.propeller;
  clsMVPropellerSeries& series = *set.propellerSeries;
  clsMVPropellerSizing& sizing = *set.propellerSizing;
  clsMVHull& hull = *set.hull;
  // A multiplier of 0 or less becomes 1.
  const auto factor = [&](const char* key, void (clsMVPropellerSeries::*let)(double, int32_t)) {
    in.Row([&] {
      const double x = in.Number(key);
      (series.*let)(x <= 0 ? 1.0 : x, -1);
    });
  };
  const auto solution = [&](const char* key, void (clsMVPropellerSizing::*let)(int32_t)) {
    in.Row([&] { (sizing.*let)(in.Word(key, kSolutionWords)); });
  };

  // 1. Propeller and its limits.
  in.Row([&] { hull.LetPropulsorCountPerHull(in.Integer("PropCount")); });
  in.Row([&] {
    hull.LetPropellerDiameterMax(in.Number("PropDiameterMax", *set.units, Dim::PropLength));
  });
  in.Row([&] { prop.LetDiameter(in.Number("PropDiameter", *set.units, Dim::PropLength)); });
  in.Row([&] {
    if (p.PropellerDiameterMax() <= prop.Diameter()) p.LetPropellerDiameterMax(prop.Diameter());
    p.LetPropulsorCalcType(0);
    hull.LetHullPropulsorType(0);
    prop.LetPropellerType(0);
  });

  // 2. Series and geometry.
  in.Row([&] { series.LetSeries(in.Word("PropKtKqSeries", kSeriesWords)); });
  in.Row([&] { prop.LetBladeCount(in.Integer("PropBladeCount")); });
  in.Row([&] { prop.LetExpAreaRatio(in.Number("PropExpAreaRatio")); });
  in.Row([&] { prop.LetPitchMean(in.Number("PropPitchRec", *set.units, Dim::PropLength)); });
  in.Row([&] { prop.LetHubImmersion(in.Number("PropImmersion", *set.units, Dim::PropLength)); });

  // 3. Analysis and engine.
  in.Row([&] {
    p.LetAnalysisTypeMethod(0);
    p.LetCavCriteriaMethod(in.Word("CavLimitPercent", kCavitationWords));
    p.LetCPPMethod(0);
  });
  in.Row([&] { set.LetImportedEngineRatedPower(in.Number("EnginePowerRated", *set.units, Dim::Power)); });
  in.Row([&] { set.LetImportedEngineRatedRPM(in.Number("EngineRPMRated")); });

  // 4. Series corrections.
  in.Row([&] { series.LetScaleCorrection(2); });
  factor("PropThrustFactor", &clsMVPropellerSeries::LetKTMultiplier);
  factor("PropPowerFactor", &clsMVPropellerSeries::LetKQMultiplier);
  in.Row([&] {
    prop.LetTCRatio07R(0);
    prop.LetBladeRoughnessMM(0);
    series.LetCavBreakdownEnabled(1);
  });
  in.Row([&] {
    series.LetObliqueAngleCorrEnabled(in.Word("ShaftAngleCorrEnabled", kSwitchWords));
  });
  in.Row([&] { p.LetAngleRiseOfRunDeg(in.Number("AngleRiseOfRun")); });
  in.Row([&] { prop.LetCupDrop(in.Number("PropCup", *set.units, Dim::PropLength)); });

  // 5. Drivetrain and tunnel.
  in.Row([&] {
    p.LetViscousScaleCorrMethod(0);
    p.LetRoughnessEnabled(0);
    p.LetPropulsionInteractionTechnique(0);
    p.LetPropulsionInteractionReferenceShip("");
  });
  in.Row([&] { p.LetShaftEfficiency(in.Number("ShaftEfficiency")); });
  in.Row([&] { p.LetGearEfficiency(in.Number("GearEfficiency")); });
  in.Row([&] { p.LetGearRatio(in.Number("GearReductionRatio")); });
  in.Row([&] { p.LetPropellerTunnelCorrEnabled(in.Word("TunnelCorrEnabled", kSwitchWords)); });
  in.Row([&] {
    p.LetPropellerTunnelEffectiveDiameter(
        in.Number("TunnelDiamEffective", *set.units, Dim::Length));
  });
  in.Row([&] {
    p.LetPropellerTunnelRecessDepth(in.Number("TunnelDepth", *set.units, Dim::Length));
  });
  in.Row([&] { p.LetAddedMassMult(0); });

  // 6. Hull-propulsor interaction.
  in.Row([&] {
    p.LetPropulsionInteractionEnabled(in.Word("PropulsionEnabled", kEnabledWords) == 0 ? 0 : 2);
  });
  in.Row([&] {
    p.LetPropulsionInteractionMethod(in.Word("PropCoefMethod", kInteractionMethodWords));
  });
  in.Row([&] {
    p.LetViscousScaleCorrEnabled(0);
    p.LetDuctedPropCorrEnabled(0);
    p.LetFixedEngineRPM(0);
  });

  // 7. Propeller sizing.
  in.Row([&] { sizing.LetPropellerSizingIdentity(in.Word("LoadIdentity", kIdentityWords)); });
  solution("PropDiameterSizing", &clsMVPropellerSizing::LetDiameterSolution);
  solution("PropPitchRecSizing", &clsMVPropellerSizing::LetPitchMeanSolution);
  solution("PropExpAreaRatioSizing", &clsMVPropellerSizing::LetExpAreaRatioSolution);
  solution("GearReductionRatioSizing", &clsMVPropellerSizing::LetGearRatioSolution);
  in.Row([&] {
    if (sizing.PropellerSizingIdentity() == kByPower) {
      sizing.LetReferencePowerBrakePerPropeller(p.EngineRatedPower());
      sizing.LetReferencePowerDesignPoint(in.Number("DesignPointLoadPct") * 0.01);
    } else {
      sizing.LetPropellerSizingIdentity(kByTotalDrag);
      sizing.LetReferenceThrustPerPropeller(0);
      sizing.LetReferenceThrustDesignPoint(in.Number("DesignPointLoadPct") * 0.01);
    }
  });
  in.Row([&] {
    sizing.LetReferenceEngineRPM(p.EngineRatedRPM());
    sizing.LetReferenceEngineRPMDesignPoint(1);
  });

  // 8. The design speed, for [Results].
  in.Row([&] { w.designSpeed = in.Number("DesignSpeed"); });
}

void ReadOstranaResultsBlock(BlockTagImport& in, ProjectObjects& set, const OstranaWorkingValues& w) {
  if (!in.Open("Results")) return;
  clsMVSpeedPerformance& s = *set.speedPerformance;
  in.Row([&] {
    s.LetCount(0);
    std::vector<double> speeds = in.NumberList("Speed", *set.units, Dim::Speed);
    if (CutToTableSize(speeds)) in.Unrecognised("Speed");
    s.LetCount(static_cast<int16_t>(speeds.size()));
    s.LetDesignSpeedIndex(static_cast<int16_t>(s.count() - 1));
    const bool water = set.waterProperties->Density() > 0;
    for (size_t k = 0; k < speeds.size(); ++k) {
      const auto i = static_cast<int16_t>(k);
      s.LetSpeed(speeds[k], i);
      if (water) SetFroudeNumbers(s, i, *set.hull, &in, "Speed");
      if (s.Speed(i) == w.designSpeed) s.LetDesignSpeedIndex(i);
    }
  });
}

ImportReport OstranaImport(const std::filesystem::path& path, ProjectObjects& set) {
  // The blocks only this kind of file carries ("Proplusion" is how the
  // sister program spells its propulsion block); a file with none of them
  // is of another kind and is not read.
  static constexpr std::array<std::string_view, 5> kOwnBlocks{"Project", "Vessel", "Propulsion",
                                                              "Proplusion", "Appendage"};
  ImportRun run;
  if (!HoldsAnyBlock(run, path, kOwnBlocks)) return {0, ImportOutcome::Failed, {}};
  bool failed = false;
  RunDriverStep(run, "Importing Ostrana file", failed, [&] {
    BlockTagImport in(path, run);
    OstranaWorkingValues w;
    ReadOstranaProjectBlock(in, set, w);
    ReadOstranaUnitsBlock(in, set, w);
    ReadOstranaVesselBlock(in, set, w);
    ReadOstranaAppendageBlock(in, set);
    ReadOstranaWindBlock(in, set);
    ReadOstranaPropulsionBlock(in, set, w);
    ReadOstranaResultsBlock(in, set, w);
    return in.Result();
  });
  if (run.left) return MakeImportReport(run, 0);
  ClearImportErrorStacks(set);
  return MakeImportReport(run, failed ? 0 : 1);
}

int32_t ImportOstranaFile(const std::filesystem::path& path, ProjectObjects& set) {
  return OstranaImport(path, set).result;
}

}  // namespace varnel
