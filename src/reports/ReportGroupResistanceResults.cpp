// "Prediction results" of the resistance reports: the displacement hull's
// three groups (coefficients, resistance and effective power, other) and the
// planing hull's, each value empty where the results table shows none (the
// numbers are the table's column codes). No error handler: an error reaches
// the report's caller.
#include <functional>
#include <utility>
#include <vector>

#include "core/VbFormat.h"
#include "model/UserEnteredResults.h"
#include "reports/ReportResultsTable.h"
#include "reports/modReportsResistance.h"

namespace varnel {

namespace {

using Sp = clsMVSpeedPerformance;

// The value of the results table's column `code`: none where the table
// shows none.
ResultsGroupColumn Result(const ProjectObjects& objects, int32_t code, ResultsGroupColumn column) {
  return {std::move(column.caption),
          [&objects, code, value = std::move(column.value)](int16_t i) {
            return ResistanceValueMissing(objects, i, code) ? std::string() : value(i);
          }};
}

// The "RESISTANCE AND EFFECTIVE POWER" group both hull kinds share.
void ResistanceAndPowerGroup(ReportState& state) {
  const ProjectObjects& o = *state.objects;
  const Sp& r = *o.speedPerformance;
  const clsMVUnits& u = *o.units;
  const std::string force = u.GetUnitForceLabel(-1);
  const std::string power = u.GetUnitPowerLabel(-1);
  AddResultsGroup(state, {{1, "RESISTANCE AND EFFECTIVE POWER", 9}},
               {
                   Result(o, 14, {WithUnitLine(r.DragBareHullSymbol(), force),
                                  [&](int16_t i) { return r.DragBareHullFormatted(i); }}),
                   Result(o, 15, {WithUnitLine(r.DragAppendagesSymbol(), force),
                                  [&](int16_t i) { return r.DragAppendagesFormatted(i); }}),
                   Result(o, 16, {WithUnitLine(r.DragWindSymbol(), force),
                                  [&](int16_t i) { return r.DragWindFormatted(i); }}),
                   Result(o, 18, {WithUnitLine(r.DragSeasSymbol(), force),
                                  [&](int16_t i) { return r.DragSeasFormatted(i); }}),
                   Result(o, 19, {WithUnitLine(r.DragChannelSymbol(), force),
                                  [&](int16_t i) { return r.DragChannelFormatted(i); }}),
                   Result(o, 20, {WithUnitLine(r.DragMarginSymbol(), force),
                                  [&](int16_t i) { return r.DragMarginFormatted(i); }}),
                   Result(o, 21, {WithUnitLine(r.DragTotalSymbol(), force),
                                  [&](int16_t i) { return r.DragTotalFormatted(i); }}),
                   Result(o, 22, {WithUnitLine(r.PowerEffectiveBareHullSymbol(), power),
                                  [&](int16_t i) { return r.PowerEffectiveBareHullFormatted(i); }}),
                   Result(o, 23, {WithUnitLine(r.PowerEffectiveTotalSymbol(), power),
                                  [&](int16_t i) { return r.PowerEffectiveTotalFormatted(i); }}),
               },
               {});
}

ResultsGroupColumn WeightRatioColumn(const ReportState& state) {
  const Sp& r = *state.objects->speedPerformance;
  return Result(*state.objects, 26,
                {r.CoefDragBareHullWeightRatioSymbol(),
                 [&r](int16_t i) { return r.CoefDragBareHullWeightRatioFormatted(i); }});
}

ResultsGroupColumn AlignmentMultiplierColumn(const ReportState& state) {
  const Sp& r = *state.objects->speedPerformance;
  return Result(*state.objects, 27,
                {r.CoefDragBareHullResiduaryAlignmentMultiplierSymbol(),
                 [&r](int16_t i) { return r.CoefDragBareHullResiduaryAlignmentMultiplierFormatted(i); }});
}

void ResultsTitle(ReportState& state) {
  state.columnCount = 10;
  ResultsTableWriter t(state);
  t.Title(t.AddRow(), "Prediction results");
}

}  // namespace

void BuildReportGroupResistanceResults(ReportState& state) {
  const ProjectObjects& o = *state.objects;
  const Sp& r = *o.speedPerformance;
  const bool aligned = o.resistance->HullDragTechnique() == 1;
  ResultsTitle(state);
  AddResultsGroup(
      state, {{1, "SPEED COEFS", 2}, {3, "ITTC-78 COEFS", 7}},
      {
          Result(o, 1, {r.CoefFroudeLengthSymbol(), [&](int16_t i) { return r.CoefFroudeLengthFormatted(i); }}),
          Result(o, 2, {r.CoefFroudeVolumeSymbol(), [&](int16_t i) { return r.CoefFroudeVolumeFormatted(i); }}),
          Result(o, 4, {r.CoefReynoldsLengthSymbol(), [&](int16_t i) { return r.CoefReynoldsLengthFormatted(i); }}),
          Result(o, 5, {r.CoefDragBareHullFrictionSymbol(),
                        [&](int16_t i) { return r.CoefDragBareHullFrictionFormatted(i); }}),
          Result(o, 6, {"[" + r.CoefDragBareHullViscousSymbol() + "/" + r.CoefDragBareHullFrictionSymbol() + "]",
                        [&](int16_t i) {
                          const double friction = r.CoefDragBareHullFriction(i);
                          const double ratio = friction > 0 ? r.CoefDragBareHullViscous(i) / friction : 0;
                          return FormatNumber(ratio, "0.000");
                        }}),
          Result(o, 7, {r.CoefDragBareHullResiduarySymbol(),
                        [&](int16_t i) { return r.CoefDragBareHullResiduaryFormatted(i); }}),
          Result(o, 8, {r.CoefDragBareHullRoughnessSymbol(),
                        [&](int16_t i) { return r.CoefDragBareHullRoughnessFormatted(i); }}),
          Result(o, 9, {r.CoefDragBareHullCorrAllowanceSymbol(),
                        [&](int16_t i) { return r.CoefDragBareHullCorrAllowanceFormatted(i); }}),
          Result(o, 10, {r.CoefDragBareHullSymbol(), [&](int16_t i) { return r.CoefDragBareHullFormatted(i); }}),
      },
      {{2, 2}});
  ResistanceAndPowerGroup(state);
  std::vector<ResultsGroupColumn> other{
      Result(o, 24, {r.CoefDragBareHullResiduaryTelferSymbol(),
                     [&](int16_t i) { return r.CoefDragBareHullResiduaryTelferFormatted(i); }}),
      Result(o, 25, {r.CoefDragBareHullTelferSymbol(),
                     [&](int16_t i) { return r.CoefDragBareHullTelferFormatted(i); }}),
  };
  std::vector<std::pair<int32_t, int32_t>> edges{{2, 2}};
  if (aligned) {
    other.push_back(WeightRatioColumn(state));
    other.push_back(AlignmentMultiplierColumn(state));
    edges.insert(edges.begin(), {4, 4});
  }
  AddResultsGroup(state, {{1, "OTHER", 2}}, other, edges);
}

void BuildReportGroupResistanceResultsPlaning(ReportState& state) {
  const ProjectObjects& o = *state.objects;
  const Sp& r = *o.speedPerformance;
  const bool aligned = o.resistance->HullDragTechnique() == 1;
  ResultsTitle(state);
  AddResultsGroup(
      state, {{1, "SPEED COEFS", 2}, {3, "PLANING COEFS", 5}},
      {
          Result(o, 2, {r.CoefFroudeVolumeSymbol(),
                        [&](int16_t i) { return FormatNumber(r.CoefFroudeVolume(i), "0.000"); }}),
          Result(o, 3, {r.CoefFroudeChineBeamSymbol(),
                        [&](int16_t i) { return FormatNumber(r.CoefFroudeChineBeam(i), "0.000"); }}),
          Result(o, 4, {r.CoefReynoldsLengthSymbol(),
                        [&](int16_t i) { return FormatNumber(r.CoefReynoldsLength(i), "0.00e+0"); }}),
          Result(o, 5, {r.CoefDragBareHullFrictionSymbol(),
                        [&](int16_t i) { return FormatNumber(r.CoefDragBareHullFriction(i), "0.000000"); }}),
          Result(o, 11, {WithUnitLine(r.DynamicTrimDegSymbol(), "deg"),
                         [&](int16_t i) { return FormatNumber(r.DynamicTrimDeg(i), "0.00"); }}),
          Result(o, 12, {r.CoefPlaningLkeelLpRatioSymbol(),
                         [&](int16_t i) { return r.CoefPlaningLkeelLpRatioFormatted(i, true); }}),
          Result(o, 13, {r.CoefPlaningHumpSpeedMultiplierSymbol(),
                         [&](int16_t i) { return r.CoefPlaningHumpSpeedMultiplierFormatted(i); }}),
      },
      {{0, 2}, {0, 7}});
  ResistanceAndPowerGroup(state);
  if (!aligned) return;
  AddResultsGroup(state, {{1, "OTHER", 2}}, {WeightRatioColumn(state), AlignmentMultiplierColumn(state)},
               {{2, 2}});
}

}  // namespace varnel
