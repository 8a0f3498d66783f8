// Every number of the propulsion, propeller, propeller series, engine and
// sizing objects, and the drags and interaction coefficients of the results
// tables, set outside its range and run through the main window's
// Calculate: a prediction that reads it stops, naming it, before any result;
// one that does not read it computes as before. One table of cases, checked
// against the item lists of the five classes so that a number added later
// needs a row of its own; a sweep takes every row through its bounds (those
// the code declares) a step either side, 0, -1 and values of every size,
// through the resistance Calculate, every propeller kind and the sizing
// window's Size.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/EnteredDragRange.h"
#include "model/InteractionCoefficientRange.h"
#include "model/ProjectEngine.h"
#include "model/ProjectFile.h"
#include "model/PropellerInputRanges.h"
#include "model/UserEnteredResults.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "core/VbFormat.h"
#include "dataobjects/clsMVUnits.h"
#include "platform/DataGrid.h"
#include "prediction/modMVPropellerSeries.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"

namespace varnel {
namespace {

constexpr int32_t kCPPFixedRPM = 0, kCPPVariableRPM = 1, kCPPDefinedLoad = 2;
constexpr double kOverspeed = 1.1;  // an engine RPM 10 % above the rating is named
constexpr int32_t kTechniqueDefined = 3;
constexpr int16_t kDesignRow = 3;  // 16 kt

using Change = std::function<void(ProjectSet&)>;
using Let = std::function<void(ProjectSet&, double)>;

// One case of the table: a member, how a value reaches it, what the project
// needs for a prediction to read it, and the name each refusal gives it.
struct Row {
  std::string member;  // "clsMVPropeller.Diameter"
  Let let;
  // What the propulsion prediction's refusal names; none: it does not read
  // the member, and the results stay those of the sample.
  const char* named = nullptr;
  Change reads = nullptr;
  // The values tried; none: the sweep's (SweptValues).
  std::vector<double> values = {};
  // Where the prediction stops; none: outside the member's declared range.
  std::function<bool(double)> stops = nullptr;
  // What the sizing window's Size names where the prediction stops; none:
  // the window names what the prediction names.
  const char* sizingNamed = nullptr;
  // The bounds the predictions add to the member's declared range
  // (model/PropellerInputRanges.h), in the row's terms.
  std::vector<double> bounds = {};
  // The step tried either side of each bound; none: SweptValues's.
  double step = 0;
  // Another name a prediction gives the member ("Design EAR").
  const char* alsoNamed = nullptr;
};

// Whether a text names `name`, in any case ("Fixed engine rpm", "Fixed
// engine RPM").
bool Names(std::string text, std::string name) {
  const auto lower = [](std::string& t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  };
  lower(text);
  lower(name);
  return text.find(name) != std::string::npos;
}

// The classes' number ranges by member.
std::map<std::string, NumberRange> DeclaredRanges() {
  std::map<std::string, NumberRange> ranges;
  const auto add = [&](const char* owner, const std::vector<NumberRange>& list) {
    for (const NumberRange& r : list) ranges[std::string(owner) + "." + std::string(r.key)] = r;
  };
  add("clsMVPropulsion", clsMVPropulsion::NumberRanges());
  add("clsMVPropeller", clsMVPropeller::NumberRanges());
  add("clsMVPropellerSeries", clsMVPropellerSeries::NumberRanges());
  add("clsMVEngine", clsMVEngine::NumberRanges());
  add("clsMVPropellerSizing", clsMVPropellerSizing::NumberRanges());
  return ranges;
}

// What the code declares of a row's member: its range (the item's, the
// drag's or the interaction coefficient's), every finite bound of it and of
// the predictions' ranges, whether the resistance prediction reads it and
// whether a refusal names the speed.
struct Declared {
  NumberRange range;
  std::vector<double> bounds;
  std::function<bool(double)> within;
  bool resistance = false;
  bool perSpeed = false;
};

// The values every row is tried at: each bound, a step either side of it
// (a hundredth, or a thousandth of the bound where that is more), and
// values of every size.
std::vector<double> SweptValues(const Declared& declared, double step) {
  std::set<double> values{0, -1, 1e-6, 1e6, 1e300, -1e300};
  for (const double bound : declared.bounds) {
    const double s = step > 0 ? step : std::max(0.01, 1e-3 * std::abs(bound));
    for (const double v : {bound - s, bound, bound + s})
      if (std::isfinite(v)) values.insert(v);
  }
  return {values.begin(), values.end()};
}

// The interaction coefficients typed at every speed under "Defined", those
// of the sample's Holtrop prediction rounded.
void TypeInteraction(ProjectSet& set) {
  clsMVPropulsion& propulsion = *set.objects.propulsion;
  propulsion.LetPropulsionInteractionTechnique(kTechniqueDefined);
  clsMVSpeedPerformance& speeds = *set.objects.speedPerformance;
  for (int16_t i = 0; i < speeds.count(); ++i) {
    speeds.LetWakeFraction(0.25, i);
    speeds.LetThrustDeduction(0.18, i);
    speeds.LetRelRotEfficiency(1.01, i);
  }
}

// Every drag of the resistance table entered: the bare hull's under the
// technique "Defined", typed at each speed, the others under "Enter", each
// speed keeping the values the sample holds.
void EnterDrags(ProjectSet& set) {
  const double bareHull[] = {91.6, 129.1, 177.4, 250, 337};  // kN at 10 to 18 kt
  clsMVSpeedPerformance& speeds = *set.objects.speedPerformance;
  for (int16_t i = 0; i < speeds.count() && i < 5; ++i) speeds.LetDragBareHull(bareHull[i], i, -1);
  clsMVResistance& resistance = *set.objects.resistance;
  resistance.LetHullDragTechnique(kTechniqueDefined);
  resistance.LetAppendageDragEnabled(clsMVResistance::kEnter);
  resistance.LetWindDragEnabled(clsMVResistance::kEnter);
  resistance.LetSeasDragEnabled(clsMVResistance::kEnter);
  resistance.LetChannelDragEnabled(clsMVResistance::kEnter);
  resistance.LetMarginDragEnabled(clsMVResistance::kEnter);
}

void UseCPP(ProjectSet& set, int32_t method) {
  set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
  set.objects.propulsion->LetCPPMethod(method);
  set.objects.propulsion->LetFixedEngineRPM(750);
}

// A value as a 16-bit count holds it, the nearest one.
int16_t Count(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }

// A member's setter as a row sets it: in the current unit where it takes one.
template <class Object, class Member>
Let LetOf(std::shared_ptr<Object> ProjectObjects::*object, Member let) {
  return [object, let](ProjectSet& s, double v) {
    Object& o = *(s.objects.*object);
    if constexpr (std::is_invocable_v<Member, Object&, double, int32_t>) {
      (o.*let)(v, -1);
    } else {
      (o.*let)(v);
    }
  };
}

// The table. Members no prediction reads name nothing; each row of a member
// read only in some settings brings them.
std::vector<Row> Rows() {
  using P = clsMVPropeller;
  using O = ProjectObjects;
  const auto obliqueFlow = [](double shaftAngle) {
    return [shaftAngle](ProjectSet& s) {
      s.objects.propellerSeries->LetObliqueAngleCorrEnabled(1);
      s.objects.hull->LetAngleShaftDeg(shaftAngle);
    };
  };
  const auto coefficient = [](void (clsMVSpeedPerformance::*let)(double, int16_t)) {
    return [let](ProjectSet& s, double v) {
      TypeInteraction(s);
      ((*s.objects.speedPerformance).*let)(v, kDesignRow);
    };
  };
  // The two angles together beyond the range of each: with the shaft at 40
  // deg a rise of 40 deg is refused and 5 deg computes; with 10 deg, 30
  // computes and 35.5 is refused.
  const auto together = [](double shaftAngle) {
    return [shaftAngle](double rise) { return std::abs(shaftAngle + rise) > 45; };
  };
  const Let rise = LetOf(&O::propulsion, &clsMVPropulsion::LetAngleRiseOfRunDeg);
  const auto within = [](double v, double least, double largest) { return v >= least && v <= largest; };
  const auto efficiency = [=](double v) { return !(v == 0 || within(v, kLeastEfficiency, kLargestEfficiency)); };
  // A multiplier of 0 or less stands for none (1).
  const auto multiplier = [=](double v) {
    return v > 0 && !within(v, kLeastCoefficientMultiplier, kLargestCoefficientMultiplier);
  };
  // A propeller length set as its ratio to the propeller's diameter.
  const auto toDiameter = [](void (P::*let)(double, int32_t)) {
    return [let](ProjectSet& s, double ratio) {
      P& propeller = *s.objects.propeller;
      (propeller.*let)(ratio * propeller.Diameter(), -1);
    };
  };
  // A drag entered at 16 kt: the bare hull's under the technique "Defined",
  // the others' under "Enter".
  const auto drag = [](void (clsMVSpeedPerformance::*let)(double, int16_t, int32_t)) {
    return [let](ProjectSet& s, double v) {
      EnterDrags(s);
      ((*s.objects.speedPerformance).*let)(v, kDesignRow, -1);
    };
  };
  const auto byPower = [](ProjectSet& s) {
    s.objects.propellerSizing->LetPropellerSizingIdentity(clsMVPropellerSizing::kByPower);
    s.objects.propellerSizing->LetReferencePowerBrakePerPropeller(1500, -1);
    s.objects.propellerSizing->LetReferencePowerDesignPoint(1);
  };
  const auto never = [](double) { return false; };
  return {
      // ---- clsMVPropulsion ----
      // 0 is in its range, and "Fixed RPM" asks for an RPM above it.
      {"clsMVPropulsion.FixedEngineRPM", LetOf(&O::propulsion, &clsMVPropulsion::LetFixedEngineRPM),
       "Fixed engine rpm", [](ProjectSet& s) { UseCPP(s, kCPPFixedRPM); }, {},
       [=](double v) { return !within(v, kLeastFixedEngineRPM, kLargestFixedEngineRPM); }, nullptr,
       {kLeastFixedEngineRPM}},
      {"clsMVPropulsion.AngleRiseOfRunDeg", rise, "Added rise of run", obliqueFlow(0), {}, nullptr,
       "Added rise of run"},
      {"clsMVPropulsion.AngleRiseOfRunDeg", rise, "Shaft angle plus added rise of run", obliqueFlow(40), {40, 5},
       together(40), "Shaft angle plus added rise of run"},
      {"clsMVPropulsion.AngleRiseOfRunDeg", rise, "Shaft angle plus added rise of run", obliqueFlow(10),
       {30, 35.5}, together(10)},
      // Without the correction the angles are still refused, as the shaft angle is.
      {"clsMVPropulsion.AngleRiseOfRunDeg", rise, "Added rise of run", nullptr, {89.9, 30}},
      // 0 stands for none (1).
      {"clsMVPropulsion.GearEfficiency", LetOf(&O::propulsion, &clsMVPropulsion::LetGearEfficiency), "Gear efficiency",
       nullptr, {}, efficiency, "Gear efficiency", {kLeastEfficiency}},
      {"clsMVPropulsion.GearRatio", LetOf(&O::propulsion, &clsMVPropulsion::LetGearRatio), "Gear ratio", nullptr, {},
       [](double v) { return !GearRatioWithinRange(v); }, nullptr, {kLeastGearRatio}},
      {"clsMVPropulsion.ShaftEfficiency", LetOf(&O::propulsion, &clsMVPropulsion::LetShaftEfficiency), "Shaft efficiency",
       nullptr, {}, efficiency, "Shaft efficiency", {kLeastEfficiency}},
      {"clsMVPropulsion.AddedMassMult", LetOf(&O::propulsion, &clsMVPropulsion::LetAddedMassMult)},
      {"clsMVPropulsion.EngineLimitToRPMPerSec", LetOf(&O::propulsion, &clsMVPropulsion::LetEngineLimitToRPMPerSec)},
      // ---- clsMVPropeller ----
      {"clsMVPropeller.BladeCount", [](ProjectSet& s, double v) { s.objects.propeller->LetBladeCount(Count(v)); },
       "Propeller blade count", nullptr, {}, nullptr, nullptr, {}, 1},
      // A negative area ratio is refused before the sizing window opens.
      {"clsMVPropeller.ExpAreaRatio", LetOf(&O::propeller, &P::LetExpAreaRatio), "Expanded area ratio", nullptr, {},
       nullptr, "Expanded area ratio", {}, 0, "Design EAR"},
      // The pitch and the cup kept in proportion; 0 and less is refused as
      // outside the range.
      {"clsMVPropeller.Diameter",
       [](ProjectSet& s, double v) {
         P& propeller = *s.objects.propeller;
         const double scale = v / propeller.Diameter();
         propeller.LetDiameter(v, -1);
         propeller.LetPitchMean(scale * propeller.PitchMean(), -1);
         propeller.LetCupDrop(scale * propeller.CupDrop(), -1);
       },
       "Propeller diameter", nullptr, {},
       [=](double v) { return !within(v, kLeastDiameterM, kLargestDiameterM); }, nullptr,
       {kLeastDiameterM, kLargestDiameterM}},
      // As ratios to the sample's diameter.
      {"clsMVPropeller.PitchMean", toDiameter(&P::LetPitchMean), "Propeller mean pitch", nullptr, {},
       [=](double r) { return !within(r, kLeastPitchRatio, kLargestPitchRatio); }, nullptr,
       {kLeastPitchRatio, kLargestPitchRatio}},
      {"clsMVPropeller.HubImmersion", LetOf(&O::propeller, &P::LetHubImmersion), "Hub immersion", nullptr, {},
       nullptr, "Hub immersion"},
      {"clsMVPropeller.Chord07R", LetOf(&O::propeller, &P::LetChord07R)},
      {"clsMVPropeller.PitchOfRecord", LetOf(&O::propeller, &P::LetPitchOfRecord)},
      {"clsMVPropeller.HubDiameter", LetOf(&O::propeller, &P::LetHubDiameter)},
      {"clsMVPropeller.TCRatio07R", LetOf(&O::propeller, &P::LetTCRatio07R), "Blade T/C at 0.7R"},
      {"clsMVPropeller.BladeRoughnessMM", LetOf(&O::propeller, &P::LetBladeRoughnessMM), "Blade roughness"},
      {"clsMVPropeller.CupDrop", toDiameter(&P::LetCupDrop), "Propeller cup", nullptr, {},
       [=](double r) { return !within(r, 0, kLargestCupRatio); }, nullptr, {kLargestCupRatio}},
      {"clsMVPropeller.BladeThicknessFraction", LetOf(&O::propeller, &P::LetBladeThicknessFraction)},
      {"clsMVPropeller.MeanWidthRatio", LetOf(&O::propeller, &P::LetMeanWidthRatio)},
      {"clsMVPropeller.RakeAngleDeg", LetOf(&O::propeller, &P::LetRakeAngleDeg)},
      {"clsMVPropeller.SkewAngleTotalDeg", LetOf(&O::propeller, &P::LetSkewAngleTotalDeg)},
      {"clsMVPropeller.SkewAngleMaxDeg", LetOf(&O::propeller, &P::LetSkewAngleMaxDeg)},
      {"clsMVPropeller.SkewAngleMinDeg", LetOf(&O::propeller, &P::LetSkewAngleMinDeg)},
      {"clsMVPropeller.SkewAngleMinRadialPos", LetOf(&O::propeller, &P::LetSkewAngleMinRadialPos)},
      {"clsMVPropeller.MaterialDensity", LetOf(&O::propeller, &P::LetMaterialDensity)},
      {"clsMVPropeller.MaterialYieldStrength", LetOf(&O::propeller, &P::LetMaterialYieldStrength)},
      // ---- clsMVPropellerSeries ----
      // A KQ multiplier at its least leaves an open-water efficiency above
      // 1, which names both multipliers.
      {"clsMVPropellerSeries.KTMultiplier", LetOf(&O::propellerSeries, &clsMVPropellerSeries::LetKTMultiplier),
       "KT multiplier", nullptr, {}, multiplier, nullptr, {kLeastCoefficientMultiplier}},
      {"clsMVPropellerSeries.KQMultiplier", LetOf(&O::propellerSeries, &clsMVPropellerSeries::LetKQMultiplier),
       "KQ multiplier", nullptr, {}, multiplier, nullptr, {kLeastCoefficientMultiplier}},
      {"clsMVPropellerSeries.NozzleLengthDiameterRatio", LetOf(&O::propellerSeries, &clsMVPropellerSeries::LetNozzleLengthDiameterRatio)},
      // ---- clsMVEngine: what the engine step gives without them ----
      // Without a rating the Calculate computes and names it: no load, no
      // engine RPM checked against the rating.
      {"clsMVEngine.MaxRatedRPM", LetOf(&O::engine, &clsMVEngine::LetMaxRatedRPM), "Engine rated RPM", nullptr,
       {}, never},
      {"clsMVEngine.MaxRatedPower", LetOf(&O::engine, &clsMVEngine::LetMaxRatedPower), "Engine rated power",
       nullptr, {}, never},
      {"clsMVEngine.ParasiticLoad", LetOf(&O::engine, &clsMVEngine::LetParasiticLoad)},
      // Counts of curve points within the points the file holds: a curve
      // of fewer than two points gives no fuel rate, named.
      {"clsMVEngine.MaxPowerCount", [](ProjectSet& s, double v) { s.objects.engine->LetMaxPowerCount(Count(v)); },
       "maximum-power curve is not usable", nullptr, {0, 1}, never},
      {"clsMVEngine.DefinedLoadCount",
       [](ProjectSet& s, double v) {
         clsMVEngine& e = *s.objects.engine;
         e.LetDefinedLoadCount(Count(v));
         e.LetDefinedLoadRPM(0, 900);
         e.LetDefinedLoadPower(0, -1, 4000);
         e.LetDefinedLoadFuelRate(0, -1, 900);
       },
       "defined load curve is not usable", nullptr, {1}, never},
      // ---- clsMVPropellerSizing: read by the sizing window alone ----
      {"clsMVPropellerSizing.ReferenceThrustPerPropeller",
       LetOf(&O::propellerSizing, &clsMVPropellerSizing::LetReferenceThrustPerPropeller), nullptr, nullptr, {},
       nullptr, "Design thrust missing"},
      {"clsMVPropellerSizing.ReferenceThrustDesignPoint",
       LetOf(&O::propellerSizing, &clsMVPropellerSizing::LetReferenceThrustDesignPoint), nullptr, nullptr, {},
       nullptr, "Reference thrust design point"},
      {"clsMVPropellerSizing.ReferencePowerBrakePerPropeller",
       LetOf(&O::propellerSizing, &clsMVPropellerSizing::LetReferencePowerBrakePerPropeller), nullptr, byPower, {},
       nullptr, "Design power missing"},
      {"clsMVPropellerSizing.ReferencePowerDesignPoint",
       LetOf(&O::propellerSizing, &clsMVPropellerSizing::LetReferencePowerDesignPoint), nullptr, byPower, {},
       nullptr, "Reference power design point"},
      {"clsMVPropellerSizing.ReferenceEngineRPM", LetOf(&O::propellerSizing, &clsMVPropellerSizing::LetReferenceEngineRPM),
       nullptr, nullptr, {}, nullptr, "Design RPM missing"},
      {"clsMVPropellerSizing.ReferenceEngineRPMDesignPoint",
       LetOf(&O::propellerSizing, &clsMVPropellerSizing::LetReferenceEngineRPMDesignPoint), nullptr, nullptr, {},
       nullptr, "Reference engine RPM design point"},
      // ---- the results table's interaction coefficients under "Defined", at 16 kt ----
      {"results.ThrustDeduction", coefficient(&clsMVSpeedPerformance::LetThrustDeduction), "Thrust deduction"},
      {"results.WakeFraction", coefficient(&clsMVSpeedPerformance::LetWakeFraction), "Wake fraction"},
      {"results.RelRotEfficiency", coefficient(&clsMVSpeedPerformance::LetRelRotEfficiency),
       "Relative-rotative efficiency"},
      // ---- the resistance table's drags, entered at 16 kt ----
      // A bare-hull drag of 0 or less leaves the speed without a result.
      {"results.DragBareHull", drag(&clsMVSpeedPerformance::LetDragBareHull), "Bare-hull drag"},
      {"results.DragAppendages", drag(&clsMVSpeedPerformance::LetDragAppendages), "Appendage drag"},
      {"results.DragWind", drag(&clsMVSpeedPerformance::LetDragWind), "Wind drag"},
      {"results.DragSeas", drag(&clsMVSpeedPerformance::LetDragSeas), "Seas drag"},
      {"results.DragChannel", drag(&clsMVSpeedPerformance::LetDragChannel), "Channel drag"},
      {"results.DragMargin", drag(&clsMVSpeedPerformance::LetDragMargin), "Margin drag"},
  };
}

// The interaction coefficients of the results table by row member.
const std::map<std::string, InteractionCoefficient>& InteractionRows() {
  using C = InteractionCoefficient;
  static const std::map<std::string, C> rows{{"results.ThrustDeduction", C::ThrustDeduction},
                                             {"results.WakeFraction", C::WakeFraction},
                                             {"results.RelRotEfficiency", C::RelRotEfficiency}};
  return rows;
}

// Whether a Calculate's report names nothing but the engine step's notes
// (engine RPMs beyond the rating, speeds without a fuel rate, what the
// engine's data lack) and speeds left without a result, each with its
// reason.
bool OnlyOverspeedsAndSpeedsWithoutResultNamed(const std::string& report) {
  const size_t cause = report.find("Cause:");
  if (cause == std::string::npos) return false;
  size_t line = report.find('\t', cause);
  if (line == std::string::npos) return false;
  // A propeller outside its series' data is named in the series' words.
  const auto seriesNote = [](std::string_view note) {
    return std::ranges::any_of(std::array<std::string_view, 4>{" P/D rato.", " EAR.", " blades.", "2 bladed propellers."},
                               [&](std::string_view end) { return note.ends_with(end); });
  };
  for (; line != std::string::npos; line = report.find('\t', line + 1)) {
    const size_t end = report.find('\n', line);
    std::string_view note = std::string_view(report).substr(line + 1, end == std::string::npos ? end : end - line - 1);
    if (note.ends_with('\r')) note.remove_suffix(1);
    // The engine step's notes: the engine's data, and the speeds without
    // a fuel rate or beyond the rating.
    if (!note.starts_with("Engine ") && !note.starts_with("No propulsion result at ") && !seriesNote(note))
      return false;
  }
  return true;
}

// The ways a sweep runs a changed sample: the resistance Calculate, the
// propulsion Calculate with each propeller kind, and the propulsion
// Calculate through the sizing window.
enum class Prediction { Resistance, FPP, CPPFixedRPM, CPPVariableRPM, CPPDefinedLoad, Sizing };

// The sample's 6,000 kW, 1,000 RPM engine given a defined load on the
// propeller law, which "Defined load" runs on.
void GiveEngineDefinedLoad(ProjectSet& set) {
  clsMVEngine& e = *set.objects.engine;
  constexpr int16_t kPoints = 5;
  e.LetDefinedLoadCount(kPoints);
  for (int16_t i = 0; i < kPoints; ++i) {
    const double rpm = 600 + 100 * i;
    e.LetDefinedLoadRPM(i, static_cast<int16_t>(rpm));
    e.LetDefinedLoadPower(i, -1, 6000 * std::pow(rpm / 1000, 3));
    e.LetDefinedLoadFuelRate(i, -1, 0.2 * e.DefinedLoadPower(i, -1));
  }
}

const char* NameOf(Prediction run) {
  switch (run) {
    case Prediction::Resistance: return "resistance";
    case Prediction::FPP: return "FPP";
    case Prediction::CPPFixedRPM: return "CPP Fixed RPM";
    case Prediction::CPPVariableRPM: return "CPP Variable RPM";
    case Prediction::CPPDefinedLoad: return "CPP Defined load";
    case Prediction::Sizing: return "sizing window";
  }
  return "";
}

void UseRun(ProjectSet& set, Prediction run) {
  switch (run) {
    case Prediction::CPPFixedRPM: UseCPP(set, kCPPFixedRPM); break;
    case Prediction::CPPVariableRPM: UseCPP(set, kCPPVariableRPM); break;
    case Prediction::CPPDefinedLoad:
      UseCPP(set, kCPPDefinedLoad);
      GiveEngineDefinedLoad(set);
      break;
    default: break;
  }
}

// The halves of the table a sweep takes, each in a test of its own.
enum class TableHalf { All, DrivetrainAndPropeller, SeriesEngineSizingAndTables };

bool IsDrivetrainOrPropeller(const Row& row) {
  return row.member.starts_with("clsMVPropulsion.") || row.member.starts_with("clsMVPropeller.");
}

// Values within every range on which the sizing window finds no propeller
// and says so as a finding of the series ("Pitch is converging on a series
// limit"), not as a routine's failure on its inputs: a design point far from
// the ship's, and propellers at the ends of their ranges.
struct OpenFailure {
  std::string_view memberPrefix;
  double least;
  double largest;
};

bool IsOpenFailure(Prediction run, const std::string& member, double value) {
  if (run != Prediction::Sizing) return false;
  static const OpenFailure open[] = {
      {"clsMVPropellerSizing.", 1e-300, 1e300},
      {"clsMVPropeller.CupDrop", 0.01, 0.01},
      {"clsMVPropeller.Diameter", 24, 25},
      {"results.WakeFraction", 0.99, 0.99},
  };
  return std::ranges::any_of(open, [&](const OpenFailure& o) {
    return member.starts_with(o.memberPrefix) && value >= o.least && value <= o.largest;
  });
}

class MainWindowPropulsionInputRanges : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    PropellerSizingWindow::ResetLastRun();
  }
  // The coastal ship as changed, saved, opened and calculated in propulsion
  // mode, each under a name of its own, the messages of earlier ones dropped.
  void CalculateChanged(const Change& change) {
    OpenChangedSample(change);
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  // The same in resistance mode.
  void CalculateResistanceChanged(const Change& change) {
    OpenChangedSample(change);
    window->mnuViewResistance->trigger();
    Calculate();
  }
  // The same with a sizing task "By thrust" of the pitch at the design
  // speed: the sizing window, where the Calculate opens it, sizes; OK takes
  // what it sized into the prediction, Cancel closes it where the run
  // told something. Whether it opened.
  bool CalculateWithSizing(const Change& change) {
    ScriptedModalRunner modals;
    modals.Then([this](QDialog& dialog) {
      auto& form = static_cast<frmPropellerSizing&>(dialog);
      form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
      const bool told = !SizingTold().empty();
      form.PanelButton(told ? PropellerSizingWindow::kPanelCancel : PropellerSizingWindow::kPanelOK)->click();
    });
    CalculateChanged([&](ProjectSet& set) {
      clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
      sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByThrust);
      sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
      sizing.LetReferenceThrustPerPropeller(150, -1);
      sizing.LetReferenceThrustDesignPoint(1);
      sizing.LetReferenceEngineRPM(750);
      sizing.LetReferenceEngineRPMDesignPoint(1);
      change(set);
    });
    return modals.shown.size() == 1;
  }
  // The sample as `change` leaves it, through `run`.
  void RunChanged(Prediction run, const Change& change) {
    const Change changed = [&](ProjectSet& set) {
      UseRun(set, run);
      change(set);
    };
    if (run == Prediction::Resistance) {
      CalculateResistanceChanged(changed);
    } else if (run == Prediction::Sizing) {
      CalculateWithSizing(changed);
    } else {
      CalculateChanged(changed);
    }
  }
  // Every warning and box of the Calculate.
  std::string Told() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    for (const auto& m : services.messages.messages) all += m.title + "\n" + m.text + "\n";
    return all;
  }
  // What the sizing window told: its run's warning and its boxes.
  std::string SizingTold() const {
    std::string all;
    for (const auto& w : services.messages.warnings)
      if (w.location == "Propeller sizing") all += w.message + "\n";
    for (const auto& m : services.messages.messages)
      if (m.title == "Propeller sizing") all += m.text + "\n";
    return all;
  }
  // What the code declares of the row's member.
  Declared DeclaredOf(const Row& row) const {
    Declared d;
    const std::map<std::string, NumberRange> ranges = DeclaredRanges();
    if (const auto found = ranges.find(row.member); found != ranges.end()) {
      d.range = found->second;
      d.within = [r = d.range](double v) { return PassesCheck(r.check, v, r.minValue, r.maxValue); };
    } else if (const auto c = InteractionRows().find(row.member); c != InteractionRows().end()) {
      const InteractionCoefficientBounds b = BoundsOf(c->second);
      d.range = {row.member, Check::Range, InteractionCoefficientName(c->second), b.least, b.largest};
      d.within = [coefficient = c->second](double v) { return InteractionCoefficientUsable(coefficient, v); };
      d.perSpeed = true;
    } else {
      for (const DragRange& drag : EnteredDragRanges()) {
        if ("results." + std::string(drag.item->key) != row.member) continue;
        d.range = {drag.item->key, Check::Range, drag.name, drag.leastKN, drag.largestKN};
        // In the units of the project open when asked.
        d.within = [this, &drag](double v) { return DragWithinRange(drag, v, *life.Objects().units); };
        d.perSpeed = true;
        d.resistance = true;
      }
    }
    EXPECT_TRUE(d.within) << row.member << ": no range declared";
    if (!d.within) d.within = [](double) { return true; };
    if (d.range.check == Check::Range) {
      d.bounds = {d.range.minValue, d.range.maxValue};
    } else if (d.range.check == Check::Positive || d.range.check == Check::NonNegative) {
      d.bounds = {0};
    }
    d.bounds.insert(d.bounds.end(), row.bounds.begin(), row.bounds.end());
    return d;
  }
  static std::vector<double> ValuesOf(const Row& row, const Declared& declared) {
    return row.values.empty() ? SweptValues(declared, row.step) : row.values;
  }
  static bool Stops(const Row& row, const Declared& declared, double value) {
    return row.stops ? row.stops(value) : !declared.within(value);
  }
  bool AnyBrakePower() const {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    for (int16_t i = 0; i < speeds.count(); ++i)
      if (speeds.PowerBrakeTotal(i) != 0) return true;
    return false;
  }
  // Whether a run's message names the row's member: the row's name, the
  // sizing window's, or the declared one (an open-water efficiency of 1 or
  // more names the KT and KQ multipliers).
  static bool NamesMember(const std::string& told, const Row& row, const Declared& declared) {
    for (const char* name : {row.named, row.sizingNamed, row.alsoNamed})
      if (name != nullptr && Names(told, name)) return true;
    return !declared.range.errorText.empty() && Names(told, std::string(declared.range.errorText));
  }
  // Whether the results of the run are physical: every number of every
  // speed with a result finite; under a propulsion prediction a positive
  // brake power, an open-water efficiency within (0, 1) and, where the
  // project has an engine, an engine RPM within 10 % of its rating or
  // named beyond it.
  void ExpectPhysical(Prediction run) const {
    const ProjectObjects& objects = life.Objects();
    const clsMVSpeedPerformance& speeds = *objects.speedPerformance;
    const std::string told = Told();
    const bool engine = ProjectHasEngine(objects);
    const double rated = objects.engine->MaxRatedRPM();
    for (int16_t i = 0; i < speeds.count(); ++i) {
      SCOPED_TRACE("speed " + std::to_string(i));
      const SpeedPerformanceRecord& r = speeds.Record(i);
      const bool result = run == Prediction::Resistance ? BareHullDragTyped(r.DragBareHull) : r.PowerBrakeTotal != 0;
      if (!result) continue;
      for (const ResultItem* item : clsMVSpeedPerformance::NumberItems())
        EXPECT_FALSE(std::isinf(r.*item->field)) << item->key << " " << r.*item->field;
      EXPECT_TRUE(std::isfinite(r.DragTotal)) << r.DragTotal;
      if (run == Prediction::Resistance) continue;
      EXPECT_TRUE(std::isfinite(r.PowerBrakeTotal) && r.PowerBrakeTotal > 0) << r.PowerBrakeTotal;
      EXPECT_TRUE(r.PropulsorEfficiency > 0 && r.PropulsorEfficiency < 1) << r.PropulsorEfficiency;
      if (engine && rated > 0 && r.EngineRPM > kOverspeed * rated) {
        EXPECT_NE(told.find("Engine RPM " + FormatNumber(r.EngineRPM, "#,##0")), std::string::npos) << told;
      }
    }
  }
  // Every row through `run` at every value it is tried at: the run stops
  // naming the member (and, for a value of the results tables, the speed),
  // or its results are physical; a member no prediction reads leaves them
  // as they are. The fixed-pitch propeller, which reads every member the
  // table names, stops outside the member's range, and within it computes
  // without a word or stops naming the member. No value reaches the
  // critical error handler.
  void Sweep(Prediction run, TableHalf part) {
    RunChanged(run, [](ProjectSet&) {});
    ASSERT_FALSE(run == Prediction::Resistance ? life.NeedCalcResistance() : life.NeedCalcPropulsion()) << Told();
    if (run == Prediction::FPP) {
      ASSERT_EQ(Told(), "");
    }
    const std::string toldUnchanged = Told();
    const std::vector<SpeedPerformanceRecord> unchanged = Records();
    for (const Row& row : Rows()) {
      if (part != TableHalf::All && (part == TableHalf::DrivetrainAndPropeller) != IsDrivetrainOrPropeller(row)) continue;
      const Declared declared = DeclaredOf(row);
      const bool reads = run == Prediction::Resistance ? declared.resistance
                         : run == Prediction::Sizing   ? row.named != nullptr || row.sizingNamed != nullptr
                                                : row.named != nullptr;
      if (run == Prediction::Resistance && !reads) continue;
      if (run == Prediction::Sizing && !reads) continue;
      for (const double value : ValuesOf(row, declared)) {
        SCOPED_TRACE(row.member + " = " + FormatGeneral(value) + ", " + NameOf(run));
        // A member no prediction reads is tried in the sample's own settings.
        RunChanged(run, [&](ProjectSet& set) {
          if (row.reads && reads) row.reads(set);
          row.let(set, value);
        });
        for (const auto& e : services.errors.errors) ADD_FAILURE() << e.location << ": " << e.description;
        services.errors.errors.clear();
        const std::string told = Told();
        if (!reads) {
          EXPECT_EQ(told, toldUnchanged);
          EXPECT_TRUE(Records() == unchanged);
          continue;
        }
        const bool outside = Stops(row, declared, value);
        const bool stopped = run == Prediction::Resistance ? life.NeedCalcResistance()
                                                    : life.NeedCalcPropulsion() || !SizingTold().empty();
        if (run == Prediction::Sizing && row.sizingNamed != nullptr && outside) {
          EXPECT_TRUE(stopped) << told;
        }
        if (stopped) {
          // Within every range, a routine of a prediction may still find
          // no answer on the values held open: its cause names the speed.
          // A routine's own failure names what it computed from.
          const bool routine = !outside && told.find("Speed: ") != std::string::npos &&
                               (told.find("Computed from: ") != std::string::npos || IsOpenFailure(run, row.member, value));
          EXPECT_TRUE(NamesMember(told, row, declared) || routine) << told;
          if (declared.perSpeed && outside) {
            EXPECT_NE(told.find("Speed: 16"), std::string::npos) << told;
          }
          continue;
        }
        if (run == Prediction::FPP || run == Prediction::Resistance) {
          EXPECT_FALSE(outside) << "computed outside the range";
          // Computed; the free run's notes may tell what it ran on, and an
          // engine turned beyond its rating is named.
          for (const auto& w : services.messages.warnings)
            if (w.message == "Propulsion prediction") {
              EXPECT_TRUE(OnlyOverspeedsAndSpeedsWithoutResultNamed(w.location)) << w.location;
            }
          EXPECT_TRUE(services.messages.messages.empty()) << told;
        }
        ExpectPhysical(run);
      }
    }
  }
};

// Every number of the five classes has a row, and a number with a range
// check names itself when refused.
TEST_F(MainWindowPropulsionInputRanges, EveryNumberOfThePropulsionClassesHasARow) {
  std::set<std::string> withRow;
  for (const Row& row : Rows()) withRow.insert(row.member);
  const std::map<std::string, NumberRange> declared = DeclaredRanges();
  ASSERT_GT(declared.size(), 30u);
  for (const auto& [member, range] : declared) {
    SCOPED_TRACE(member);
    EXPECT_TRUE(withRow.contains(member)) << "no row";
    if (range.check != Check::None) {
      EXPECT_FALSE(range.errorText.empty());
    }
  }
}

// A pitch the sizing window cannot size at the propeller RPM a kept gear
// ratio gives (a step-up gear within its range) is refused naming that RPM,
// the reference engine RPM and the gear ratio.
TEST_F(MainWindowPropulsionInputRanges, ASizingAtAKeptRPMNamesTheRPMAndTheGearRatio) {
  ASSERT_TRUE(CalculateWithSizing([](ProjectSet& set) { set.objects.propulsion->LetGearRatio(0.2); }));
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(SizingTold().find("Propeller RPM 3750: reference engine RPM 750 over gear ratio 0.2"), std::string::npos)
      << Told();
}

// The sweep, one test for each way a prediction runs and each half of the
// table, so that they run side by side.
TEST_F(MainWindowPropulsionInputRanges, NoValueOfAnySizeGivesAnUnphysicalResistance) {
  Sweep(Prediction::Resistance, TableHalf::All);
}
TEST_F(MainWindowPropulsionInputRanges, NoDrivetrainOrPropellerValueGivesAnUnphysicalFixedPitchResult) {
  Sweep(Prediction::FPP, TableHalf::DrivetrainAndPropeller);
}
TEST_F(MainWindowPropulsionInputRanges, NoSeriesEngineSizingOrTableValueGivesAnUnphysicalFixedPitchResult) {
  Sweep(Prediction::FPP, TableHalf::SeriesEngineSizingAndTables);
}
TEST_F(MainWindowPropulsionInputRanges, NoDrivetrainOrPropellerValueGivesAnUnphysicalFixedRPMResult) {
  Sweep(Prediction::CPPFixedRPM, TableHalf::DrivetrainAndPropeller);
}
TEST_F(MainWindowPropulsionInputRanges, NoSeriesEngineSizingOrTableValueGivesAnUnphysicalFixedRPMResult) {
  Sweep(Prediction::CPPFixedRPM, TableHalf::SeriesEngineSizingAndTables);
}
TEST_F(MainWindowPropulsionInputRanges, NoDrivetrainOrPropellerValueGivesAnUnphysicalVariableRPMResult) {
  Sweep(Prediction::CPPVariableRPM, TableHalf::DrivetrainAndPropeller);
}
TEST_F(MainWindowPropulsionInputRanges, NoSeriesEngineSizingOrTableValueGivesAnUnphysicalVariableRPMResult) {
  Sweep(Prediction::CPPVariableRPM, TableHalf::SeriesEngineSizingAndTables);
}
TEST_F(MainWindowPropulsionInputRanges, NoDrivetrainOrPropellerValueGivesAnUnphysicalDefinedLoadResult) {
  Sweep(Prediction::CPPDefinedLoad, TableHalf::DrivetrainAndPropeller);
}
TEST_F(MainWindowPropulsionInputRanges, NoSeriesEngineSizingOrTableValueGivesAnUnphysicalDefinedLoadResult) {
  Sweep(Prediction::CPPDefinedLoad, TableHalf::SeriesEngineSizingAndTables);
}
TEST_F(MainWindowPropulsionInputRanges, NoDrivetrainOrPropellerValueGivesAnUnphysicalSizing) {
  Sweep(Prediction::Sizing, TableHalf::DrivetrainAndPropeller);
}
TEST_F(MainWindowPropulsionInputRanges, NoSeriesEngineSizingOrTableValueGivesAnUnphysicalSizing) {
  Sweep(Prediction::Sizing, TableHalf::SeriesEngineSizingAndTables);
}

// One rule for every propeller kind: a thrust deduction of 1 or a wake
// fraction of 1.2 held at 16 kt under "Defined" stops the prediction at that
// speed, naming the coefficient and the speed, and no run-time error reaches
// the critical error handler. The same values typed into the results table
// are refused with a box naming the coefficient, the value held kept.
TEST_F(MainWindowPropulsionInputRanges, AnInteractionCoefficientNoThrustCanBeFormedFromIsRefused) {
  struct Kind {
    const char* name;
    Change use;
  };
  const Kind kinds[] = {
      {"FPP", [](ProjectSet&) {}},
      {"CPP Variable RPM", [](ProjectSet& s) { UseCPP(s, kCPPVariableRPM); }},
      {"CPP Fixed RPM", [](ProjectSet& s) { UseCPP(s, kCPPFixedRPM); }},
  };
  const struct {
    const char* named;
    void (clsMVSpeedPerformance::*let)(double, int16_t);
    double value;
    int32_t column;
  } coefficients[] = {
      {"Thrust deduction", &clsMVSpeedPerformance::LetThrustDeduction, 1, 6},
      {"Wake fraction", &clsMVSpeedPerformance::LetWakeFraction, 1.2, 5},
      {"Relative-rotative efficiency", &clsMVSpeedPerformance::LetRelRotEfficiency, 0, 7},
  };
  for (const Kind& kind : kinds) {
    for (const auto& c : coefficients) {
      SCOPED_TRACE(std::string(kind.name) + ", " + c.named);
      CalculateChanged([&](ProjectSet& set) {
        kind.use(set);
        TypeInteraction(set);
        ((*set.objects.speedPerformance).*c.let)(c.value, kDesignRow);
      });
      EXPECT_TRUE(services.errors.errors.empty());
      ASSERT_EQ(services.messages.warnings.size(), 1u) << Told();
      const test::RecordedWarning& w = services.messages.warnings[0];
      EXPECT_EQ(w.message, "Propulsion prediction");
      EXPECT_NE(w.location.find(std::string("\t") + c.named + " ["), std::string::npos) << w.location;
      EXPECT_NE(w.location.find("Speed: 16"), std::string::npos) << w.location;
      EXPECT_FALSE(AnyBrakePower());
    }
  }

  // Typed into the results table in its edit mode.
  CalculateChanged(TypeInteraction);
  window->mnuAnalysisEditResultsMode->trigger();
  DataGrid& results = propulsion->ResultsGrid();
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  for (const auto& c : coefficients) {
    SCOPED_TRACE(c.named);
    services.messages.warnings.clear();
    const SpeedPerformanceRecord before = speeds.Record(kDesignRow);
    test::ClickGridCell(results, kDesignRow, c.column);
    ASSERT_EQ(results.CurCell().Column(), c.column);
    for (const char ch : FormatGeneral(c.value)) results.UserKeyPress(static_cast<int16_t>(ch));
    results.UserKeyPress(13);
    ASSERT_EQ(services.messages.warnings.size(), 1u) << Told();
    EXPECT_NE(services.messages.warnings[0].message.find(c.named), std::string::npos)
        << services.messages.warnings[0].message;
    EXPECT_TRUE(speeds.Record(kDesignRow) == before);
    // The grid refused it: the editor stays open on the typed text until Escape.
    EXPECT_TRUE(results.CurCell().Editing());
    EXPECT_EQ(results.CurCell().EditValue(), FormatGeneral(c.value));
    results.UserKeyPress(27);
    EXPECT_TRUE(speeds.Record(kDesignRow) == before);
  }
}

// A drag the resistance table holds outside its range stops the resistance
// Calculate as well, naming the column, its range and the speed; typed into
// the table in its edit mode it is refused with a box naming the same, the
// value held kept.
TEST_F(MainWindowPropulsionInputRanges, ADragOutsideItsRangeIsRefusedWhereverItIsRead) {
  const struct {
    const char* named;
    void (clsMVSpeedPerformance::*let)(double, int16_t, int32_t);
    double value;
    int16_t column;
  } drags[] = {
      {"Bare-hull drag", &clsMVSpeedPerformance::LetDragBareHull, 1e300, 14},
      {"Appendage drag", &clsMVSpeedPerformance::LetDragAppendages, -100, 15},
      {"Wind drag", &clsMVSpeedPerformance::LetDragWind, -2e6, 16},
      {"Margin drag", &clsMVSpeedPerformance::LetDragMargin, 1e300, 20},
  };
  for (const auto& d : drags) {
    SCOPED_TRACE(d.named);
    OpenChangedSample([&](ProjectSet& set) {
      EnterDrags(set);
      ((*set.objects.speedPerformance).*d.let)(d.value, kDesignRow, -1);
    });
    window->mnuViewResistance->trigger();
    Calculate();
    EXPECT_TRUE(services.errors.errors.empty());
    ASSERT_EQ(services.messages.warnings.size(), 1u) << Told();
    const std::string& report = services.messages.warnings[0].location;
    EXPECT_NE(report.find(std::string(d.named) + " ["), std::string::npos) << report;
    EXPECT_NE(report.find(" kN]: outside "), std::string::npos) << report;
    EXPECT_NE(report.find("Speed: 16"), std::string::npos) << report;
  }

  // Typed into the resistance table in its edit mode.
  OpenChangedSample(EnterDrags);
  window->mnuViewResistance->trigger();
  window->mnuAnalysisEditResultsMode->trigger();
  DataGrid& results = resistance->ResultsGrid();
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  for (const auto& d : drags) {
    SCOPED_TRACE(d.named);
    services.messages.warnings.clear();
    const SpeedPerformanceRecord before = speeds.Record(kDesignRow);
    test::ClickGridCell(results, kDesignRow, d.column);
    ASSERT_EQ(results.CurCell().Column(), d.column);
    for (const char ch : FormatGeneral(d.value)) results.UserKeyPress(static_cast<int16_t>(ch));
    results.UserKeyPress(13);
    ASSERT_EQ(services.messages.warnings.size(), 1u) << Told();
    EXPECT_NE(services.messages.warnings[0].message.find(std::string(d.named) + " ["), std::string::npos)
        << services.messages.warnings[0].message;
    EXPECT_TRUE(speeds.Record(kDesignRow) == before);
    results.UserKeyPress(27);  // the refused text stays in the editor until dropped
  }
}

// Where the project has an engine, a speed whose engine RPM lies more than
// 10 % above the engine's rated RPM is named with both RPMs; the row keeps
// its results. Without an engine nothing is named.
TEST_F(MainWindowPropulsionInputRanges, AnEngineRPMBeyondTheRatingIsNamed) {
  const auto gearRatio = [](double ratio, bool engine) {
    return [=](ProjectSet& set) {
      set.objects.propulsion->LetGearRatio(ratio);
      if (!engine) set.objects.propulsion->LetEngineFileIndex(0);
    };
  };
  CalculateChanged(gearRatio(50, true));
  EXPECT_TRUE(services.errors.errors.empty());
  const std::string told = Told();
  EXPECT_NE(told.find("at 16.00 kt is above the engine's rated 1,000 RPM"), std::string::npos) << told;
  const auto designRow = [&] { return life.Objects().speedPerformance->Record(kDesignRow); };
  EXPECT_GT(designRow().EngineRPM, 1100);
  EXPECT_GT(designRow().PowerBrakeTotal, 0);
  EXPECT_FALSE(life.NeedCalcPropulsion());

  CalculateChanged(gearRatio(50, false));
  EXPECT_EQ(Told().find("Engine RPM"), std::string::npos) << Told();
  EXPECT_GT(designRow().PowerBrakeTotal, 0);
  // The sample's own ratio turns its engine within the rating.
  CalculateChanged(gearRatio(4, true));
  EXPECT_EQ(Told(), "");
}

// A gear ratio the sizing window sizes outside any drivetrain's (a 10-RPM
// reference engine) is named before the window stores what it sized.
TEST_F(MainWindowPropulsionInputRanges, ASizedGearRatioOutsideItsRangeIsNotStored) {
  const bool opened = CalculateWithSizing([](ProjectSet& set) {
    clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
    sizing.LetPitchMeanSolution(clsMVPropellerSizing::kKeep);
    sizing.LetGearRatioSolution(clsMVPropellerSizing::kSize);
    sizing.LetReferenceEngineRPM(10);
  });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(SizingTold().find("Sized gear ratio ["), std::string::npos) << Told();
  EXPECT_NE(SizingTold().find("outside 0 or 0.2 to 1000"), std::string::npos) << Told();
}

// Every speed a propeller prediction computes on a blade count, a pitch
// ratio or an area ratio outside the chosen series' data is named in the
// series' own words; the value is not refused. The rows of the three
// members, through the four propeller kinds.
TEST_F(MainWindowPropulsionInputRanges, APropellerOutsideTheSeriesDataIsNamedInTheSeriesWords) {
  const std::set<std::string> members{"clsMVPropeller.BladeCount", "clsMVPropeller.ExpAreaRatio",
                                      "clsMVPropeller.PitchMean"};
  for (const Prediction run : {Prediction::FPP, Prediction::CPPFixedRPM, Prediction::CPPVariableRPM,
                               Prediction::CPPDefinedLoad}) {
    for (const Row& row : Rows()) {
      if (!members.contains(row.member)) continue;
      for (const double value : ValuesOf(row, DeclaredOf(row))) {
        SCOPED_TRACE(row.member + " = " + FormatGeneral(value) + ", " + NameOf(run));
        RunChanged(run, [&](ProjectSet& set) {
          if (row.reads) row.reads(set);
          row.let(set, value);
        });
        services.errors.errors.clear();
        if (life.NeedCalcPropulsion()) continue;
        const ProjectObjects& objects = life.Objects();
        const clsMVPropeller& propeller = *objects.propeller;
        const clsMVPropellerSeries& series = *objects.propellerSeries;
        const clsMVSpeedPerformance& speeds = *objects.speedPerformance;
        const bool cpp = propeller.PropellerType() == clsMVPropeller::kCPP;
        const std::string told = Told();
        std::string text;
        int16_t blades = propeller.BladeCount();
        if (GetSeriesBladeCountLimitText(series, blades, text) == 0) {
          EXPECT_NE(told.find(text), std::string::npos) << text << "\n" << told;
        }
        if (GetSeriesEARRangeText(series, propeller.ExpAreaRatio(), propeller.BladeCount(), text) == 0) {
          EXPECT_NE(told.find(text), std::string::npos) << text << "\n" << told;
        }
        for (int16_t i = 0; i < speeds.count(); ++i) {
          if (speeds.PowerBrakeTotal(i) == 0) continue;
          const double pitch = cpp ? speeds.CPMeanPitch(i) : propeller.PitchMean();
          if (GetSeriesPDRangeText(series, pitch / propeller.Diameter(), text) == 0) {
            EXPECT_NE(told.find(text), std::string::npos) << "speed " << i << ": " << text << "\n" << told;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace varnel
