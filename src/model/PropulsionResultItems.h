// The results of a speed that the propulsion results table shows, each with
// its column (the graph variable code of propulsion mode) and what it
// follows from. One table serves the propulsion prediction, which leaves
// empty at a speed without a propulsion result what follows from the
// thrust, and every reader that shows them: the results table, the graphs
// and their presets, and the report.
#pragma once

#include <cstdint>
#include <span>

#include "model/clsMVSpeedPerformanceRecord.h"

namespace varnel {

enum class ResultBasis : uint8_t {
  // The speed, its coefficients, the interaction coefficients and what the
  // acceleration analysis and the aligned prediction give: known at a speed
  // without a propulsion result.
  Own,
  // The resistance prediction's effective power: known wherever the total
  // drag is.
  TotalDrag,
  // What the free run, the propeller analysis, the transport factor and the
  // engine step write: they follow from the thrust, that is from the total
  // drag and the interaction coefficients.
  Thrust,
};

struct PropulsionResultItem {
  const ResultItem* item;
  int32_t code;  // the results table's column; -1: a result the table does not show
  ResultBasis basis;
};

// Every result of the propulsion results table, in the order of its
// columns, followed by those it does not show.
std::span<const PropulsionResultItem> PropulsionResultItems();

// The check codes the propeller analysis writes with the values of Thrust.
std::span<const CodeItem* const> PropulsionAnalysisChecks();

// What `item` follows from (Own for an item outside the table).
ResultBasis ResultBasisOf(const ResultItem& item);

// Empties at one speed every value of Thrust and the analysis checks.
void ClearThrustResults(SpeedPerformanceRecord& record);

// Whether one speed holds what a propulsion run computed there, read from
// the row itself: a brake power above 0, which every computed operating
// point has and a row never computed, emptied or refused does not. The
// project file keeps the row, so a reopened project answers the same.
bool HoldsThrustResults(const SpeedPerformanceRecord& record);

}  // namespace varnel
