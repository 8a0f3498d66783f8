// The per-speed results the user enters rather than the predictions
// compute, under the project's current settings: the vessel drag (and, for
// a planing hull, its dynamic trim) while its technique is "Defined", an
// added drag switched to "Enter", the hull-propulsor interaction
// coefficients while their technique is "Defined", and the engine RPM and
// propeller pitch while the analysis type is "Defined". These are input
// data: the results tables open them for typing, and a changed speed or a
// clearing of the results keeps them. So are the results held under "Lock",
// which no Calculate recomputes: a clearing keeps them too, though the
// tables do not open them and a changed speed, whose results they are not,
// does not keep them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/clsMVSpeedPerformanceRecord.h"

namespace varnel {

struct ProjectObjects;

// Which results the user enters, each flag for its column of values.
struct EnteredResults {
  bool vesselDrag = false;      // DragBareHull
  bool dynamicTrim = false;     // DynamicTrimDeg (a planing hull's, with the vessel drag)
  bool appendageDrag = false;   // DragAppendages
  bool windDrag = false;        // DragWind
  bool seasDrag = false;        // DragSeas
  bool channelDrag = false;     // DragChannel (not for a planing hull)
  bool marginDrag = false;      // DragMargin
  bool interaction = false;     // WakeFraction, ThrustDeduction, RelRotEfficiency
  bool analysis = false;        // EngineRPM, CPMeanPitch

  // Whether the resistance results, or the propulsion results, hold any.
  bool AnyResistance() const {
    return vesselDrag || dynamicTrim || appendageDrag || windDrag || seasDrag || channelDrag || marginDrag;
  }
  bool AnyPropulsion() const { return interaction || analysis; }
};

// The results the user types.
EnteredResults EnteredResultsOf(const ProjectObjects& objects);
// The results that are input data: those the user types and those whose
// setting is "Lock".
EnteredResults KeptResultsOf(const ProjectObjects& objects);

// Whether a bare-hull drag, typed, kept or predicted, is one a total can
// stand on: a finite one above 0.
bool BareHullDragTyped(double drag);

// Why a speed has no propulsion result: the drag or the interaction
// coefficients it stands on are missing, whoever was to give them.
enum class NoPropulsionResult : uint8_t {
  None,                      // the speed has its result
  BareHullDragNotEntered,    // technique "Defined": none typed above 0
  BareHullDragNotLocked,     // "Lock": the locked row holds none above 0
  BareHullDragNotInEntered,  // "Enter", which older files hold: the row holds none above 0
  BareHullDragNotPredicted,  // "Calc" by a prediction: the resistance prediction gave none
  NoTotalDrag,               // the row holds no total drag above 0
  InteractionNotEntered,     // interaction technique "Defined": w, t and etaR all 0, untouched
  InteractionNotLocked,      // interaction "Lock": the locked row holds w, t and etaR all 0
};

// The one answer, read from the project as it stands: what a propulsion
// prediction run now would leave without a result at speed `row`, and
// what the results show empty there.
NoPropulsionResult WhyNoPropulsionResult(const ProjectObjects& objects, int16_t row);
// Whether the cause is a missing drag (not the interaction coefficients).
bool DragMissing(NoPropulsionResult why);
// Whether the cause is missing interaction coefficients.
bool InteractionMissing(NoPropulsionResult why);
// The speeds (ascending) without a propulsion result.
std::vector<int16_t> SpeedsWithoutPropulsionResult(const ProjectObjects& objects);

// "No propulsion result at 10.00, 12.00 kt: bare-hull drag not entered
// there." for the speeds `speeds` names, all of cause `why`.
std::string NoPropulsionResultText(NoPropulsionResult why, const std::string& speeds);
// "Bare-hull drag not entered at 16.00 kt." for the one speed `speed`
// names: what is missing there, for a drag or an interaction cause.
std::string MissingDragText(NoPropulsionResult why, const std::string& speed);

// Why speed `row` holds no resistance result (one of the bare-hull drag
// causes; None where it holds one): the bare hull is not Off and its drag,
// whoever was to give it (typed, locked, entered or predicted by this or an
// earlier Calculate), is not a finite one above 0. A total of 0 because
// every component is Off is a result.
NoPropulsionResult WhyNoResistanceResult(const ProjectObjects& objects, int16_t row);
bool ResistanceResultMissing(const ProjectObjects& objects, int16_t row);

// Whether the value of the resistance results' column (or graph variable)
// `code` at speed `row` is missing: at a speed without a resistance result
// every drag, drag coefficient and effective power is, save the drags the
// user enters; the speed shows, and the speed coefficients (FN, FV, FNB, RN)
// where a Calculate wrote them (above 0).
bool ResistanceValueMissing(const ProjectObjects& objects, int16_t row, int32_t code);

// "Interaction coefficients not entered at 16.00 kt." or "Thrust deduction
// at 16.00 kt." for speed `row`, which `speed` names: what keeps a
// prediction from running on its interaction coefficients; "" when one can.
std::string InteractionCoefficientsUnusableText(const ProjectObjects& objects, int16_t row,
                                                const std::string& speed);

// Whether speed `row` shows a propulsion result: it has its drag and
// interaction coefficients (WhyNoPropulsionResult) and its row holds what a
// Calculate computed there (HoldsThrustResults). A speed never computed, one
// a refused Calculate did not reach and no earlier one computed, and the
// speed a Calculate was refused at show none.
bool PropulsionResultShown(const ProjectObjects& objects, int16_t row);

// Whether the value of the propulsion results' column (or graph variable)
// `code`, or of `item`, at speed `row` is missing: the effective power
// where the drag is, what follows from the thrust wherever the speed shows
// no propulsion result (PropulsionResultShown), the engine's fuel rate and
// load wherever the engine step does not run (EngineStepRuns), and the load
// where the row holds the step's -1 (an engine without a rated power). The
// speed coefficients, the interaction coefficients and the values the user
// types are not.
bool PropulsionResultMissing(const ProjectObjects& objects, int16_t row, int32_t code);
bool PropulsionResultMissing(const ProjectObjects& objects, int16_t row, const ResultItem& item);

// Copies into `to` the values of `from` that the user enters.
void CopyEnteredResults(const SpeedPerformanceRecord& from, SpeedPerformanceRecord& to,
                        const EnteredResults& entered);

// The record of a speed typed over with `speed`: what the user entered for
// it stays, every computed result and check code is 0 as in a new record.
SpeedPerformanceRecord RecordForChangedSpeed(const SpeedPerformanceRecord& record, double speed,
                                            const ProjectObjects& objects);

}  // namespace varnel
