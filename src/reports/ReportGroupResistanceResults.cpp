// "Prediction results" of the resistance reports: the displacement hull's
// three groups (coefficients, resistance and effective power, other) and the
// planing hull's. No error handler: an error reaches the report's caller.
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

// A value that follows from the vessel drag the user types: none at a speed
// without that drag, as the results table shows it.
ResultsGroupColumn FromVesselDrag(const ProjectObjects& objects, ResultsGroupColumn column) {
  return {std::move(column.caption),
          [&objects, value = std::move(column.value)](int16_t i) {
            return VesselDragMissing(objects, i) ? std::string() : value(i);
          }};
}

// The "RESISTANCE AND EFFECTIVE POWER" group both hull kinds share.
void ResistanceAndPowerGroup(ReportState& state) {
  const Sp& r = *state.objects->speedPerformance;
  const clsMVUnits& u = *state.objects->units;
  const std::string force = u.GetUnitForceLabel(-1);
  const std::string power = u.GetUnitPowerLabel(-1);
  AddResultsGroup(state, {{1, "RESISTANCE AND EFFECTIVE POWER", 9}},
               {
                   FromVesselDrag(*state.objects,
                                  {WithUnitLine(r.DragBareHullSymbol(), force),
                                   [&](int16_t i) { return r.DragBareHullFormatted(i); }}),
                   {WithUnitLine(r.DragAppendagesSymbol(), force),
                    [&](int16_t i) { return r.DragAppendagesFormatted(i); }},
                   {WithUnitLine(r.DragWindSymbol(), force),
                    [&](int16_t i) { return r.DragWindFormatted(i); }},
                   {WithUnitLine(r.DragSeasSymbol(), force),
                    [&](int16_t i) { return r.DragSeasFormatted(i); }},
                   {WithUnitLine(r.DragChannelSymbol(), force),
                    [&](int16_t i) { return r.DragChannelFormatted(i); }},
                   {WithUnitLine(r.DragMarginSymbol(), force),
                    [&](int16_t i) { return r.DragMarginFormatted(i); }},
                   FromVesselDrag(*state.objects,
                                  {WithUnitLine(r.DragTotalSymbol(), force),
                                   [&](int16_t i) { return r.DragTotalFormatted(i); }}),
                   FromVesselDrag(*state.objects,
                                  {WithUnitLine(r.PowerEffectiveBareHullSymbol(), power),
                                   [&](int16_t i) { return r.PowerEffectiveBareHullFormatted(i); }}),
                   FromVesselDrag(*state.objects,
                                  {WithUnitLine(r.PowerEffectiveTotalSymbol(), power),
                                   [&](int16_t i) { return r.PowerEffectiveTotalFormatted(i); }}),
               },
               {});
}

ResultsGroupColumn WeightRatioColumn(const ReportState& state) {
  const Sp& r = *state.objects->speedPerformance;
  return FromVesselDrag(*state.objects,
                        {r.CoefDragBareHullWeightRatioSymbol(),
                         [&r](int16_t i) { return r.CoefDragBareHullWeightRatioFormatted(i); }});
}

ResultsGroupColumn AlignmentMultiplierColumn(const Sp& r) {
  return {r.CoefDragBareHullResiduaryAlignmentMultiplierSymbol(),
          [&r](int16_t i) { return r.CoefDragBareHullResiduaryAlignmentMultiplierFormatted(i); }};
}

void ResultsTitle(ReportState& state) {
  state.columnCount = 10;
  ResultsTableWriter t(state);
  t.Title(t.AddRow(), "Prediction results");
}

}  // namespace

void BuildReportGroupResistanceResults(ReportState& state) {
  const Sp& r = *state.objects->speedPerformance;
  const bool aligned = state.objects->resistance->HullDragTechnique() == 1;
  ResultsTitle(state);
  AddResultsGroup(
      state, {{1, "SPEED COEFS", 2}, {3, "ITTC-78 COEFS", 7}},
      {
          {r.CoefFroudeLengthSymbol(), [&](int16_t i) { return r.CoefFroudeLengthFormatted(i); }},
          {r.CoefFroudeVolumeSymbol(), [&](int16_t i) { return r.CoefFroudeVolumeFormatted(i); }},
          {r.CoefReynoldsLengthSymbol(),
           [&](int16_t i) { return r.CoefReynoldsLengthFormatted(i); }},
          {r.CoefDragBareHullFrictionSymbol(),
           [&](int16_t i) { return r.CoefDragBareHullFrictionFormatted(i); }},
          {"[" + r.CoefDragBareHullViscousSymbol() + "/" + r.CoefDragBareHullFrictionSymbol() + "]",
           [&](int16_t i) {
             const double friction = r.CoefDragBareHullFriction(i);
             const double ratio = friction > 0 ? r.CoefDragBareHullViscous(i) / friction : 0;
             return FormatNumber(ratio, "0.000");
           }},
          FromVesselDrag(*state.objects,
                         {r.CoefDragBareHullResiduarySymbol(),
                          [&](int16_t i) { return r.CoefDragBareHullResiduaryFormatted(i); }}),
          {r.CoefDragBareHullRoughnessSymbol(),
           [&](int16_t i) { return r.CoefDragBareHullRoughnessFormatted(i); }},
          {r.CoefDragBareHullCorrAllowanceSymbol(),
           [&](int16_t i) { return r.CoefDragBareHullCorrAllowanceFormatted(i); }},
          FromVesselDrag(*state.objects, {r.CoefDragBareHullSymbol(), [&](int16_t i) {
                           return r.CoefDragBareHullFormatted(i);
                         }}),
      },
      {{2, 2}});
  ResistanceAndPowerGroup(state);
  std::vector<ResultsGroupColumn> other{
      FromVesselDrag(*state.objects,
                     {r.CoefDragBareHullResiduaryTelferSymbol(),
                      [&](int16_t i) { return r.CoefDragBareHullResiduaryTelferFormatted(i); }}),
      FromVesselDrag(*state.objects,
                     {r.CoefDragBareHullTelferSymbol(),
                      [&](int16_t i) { return r.CoefDragBareHullTelferFormatted(i); }}),
  };
  std::vector<std::pair<int32_t, int32_t>> edges{{2, 2}};
  if (aligned) {
    other.push_back(WeightRatioColumn(state));
    other.push_back(AlignmentMultiplierColumn(r));
    edges.insert(edges.begin(), {4, 4});
  }
  AddResultsGroup(state, {{1, "OTHER", 2}}, other, edges);
}

void BuildReportGroupResistanceResultsPlaning(ReportState& state) {
  const Sp& r = *state.objects->speedPerformance;
  const bool aligned = state.objects->resistance->HullDragTechnique() == 1;
  ResultsTitle(state);
  AddResultsGroup(
      state, {{1, "SPEED COEFS", 2}, {3, "PLANING COEFS", 5}},
      {
          {r.CoefFroudeVolumeSymbol(),
           [&](int16_t i) { return FormatNumber(r.CoefFroudeVolume(i), "0.000"); }},
          {r.CoefFroudeChineBeamSymbol(),
           [&](int16_t i) { return FormatNumber(r.CoefFroudeChineBeam(i), "0.000"); }},
          {r.CoefReynoldsLengthSymbol(),
           [&](int16_t i) { return FormatNumber(r.CoefReynoldsLength(i), "0.00e+0"); }},
          {r.CoefDragBareHullFrictionSymbol(),
           [&](int16_t i) { return FormatNumber(r.CoefDragBareHullFriction(i), "0.000000"); }},
          {WithUnitLine(r.DynamicTrimDegSymbol(), "deg"),
           [&](int16_t i) { return FormatNumber(r.DynamicTrimDeg(i), "0.00"); }},
          {r.CoefPlaningLkeelLpRatioSymbol(),
           [&](int16_t i) { return r.CoefPlaningLkeelLpRatioFormatted(i, true); }},
          {r.CoefPlaningHumpSpeedMultiplierSymbol(),
           [&](int16_t i) { return r.CoefPlaningHumpSpeedMultiplierFormatted(i); }},
      },
      {{0, 2}, {0, 7}});
  ResistanceAndPowerGroup(state);
  if (!aligned) return;
  AddResultsGroup(state, {{1, "OTHER", 2}}, {WeightRatioColumn(state), AlignmentMultiplierColumn(r)},
               {{2, 2}});
}

}  // namespace varnel
