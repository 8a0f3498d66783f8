// The parameter influence of the resistance mode: how strongly the
// bare-hull resistance at the design speed reacts to a small change of each
// of thirteen hull parameters. Every prediction runs on a copy of the
// project hull and on a one-speed results object of its own, so the project
// is never changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DataGrid.h"

namespace varnel {

class clsMVHull;
class clsMVSpeedPerformance;
struct ProjectSet;

struct SensitivityRow {
  std::string caption;
  std::string value = "---";  // "0.000" form, or "---" when no influence
  bool blue = false;          // the influence's magnitude is above 1
};

struct SensitivityAnalysis {
  std::string methodName;            // the selected bare-hull method
  std::vector<SensitivityRow> rows;  // 13 for a CT-based hull, else 7 blank
};

// The thirteen influences; a failing basis prediction shows the
// "Parameter influence" warning and leaves every value "---", as a project
// without a design speed does with no message.
SensitivityAnalysis RunSensitivityAnalysis(ProjectSet& set);

// (R' − R) · 1000 / R for the varied hull, R' its bare-hull drag at the one
// speed of `results`; 0 when the prediction fails, the hull is not CT-based
// or R is not above 0.
double CalcParameterInfluence(ProjectSet& set, clsMVHull& variedHull, clsMVSpeedPerformance& results,
                              double basisDrag);

// The change of parameter `index` (0 to 12, table order) made on `copy`, a
// fresh copy of `project`.
void VaryHullParameter(int32_t index, const clsMVHull& project, clsMVHull& copy);

// Writes the analysis into a two-column table: the heading row
// "Parameter", "Value", then one row per parameter.
void FillSensitivityTable(DataGrid& table, const SensitivityAnalysis& analysis);

}  // namespace varnel
