// The results graph of each mode window: two variables of the results table
// over every speed point, titled by the table's column headings.
#include <algorithm>
#include <functional>
#include <optional>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "graphs/results/modGraphs.h"
#include "model/UserEnteredResults.h"

namespace varnel {

namespace {

using GraphDataFill = int32_t (*)(const clsMVSpeedPerformance&, int32_t, std::vector<double>&);

// The heading of a column as a one-line title: each CR LF becomes one blank.
std::string AxisTitle(const ResultsGraphContext& context, int32_t code) {
  if (!context.headings) return {};
  const std::string heading = context.headings->Heading(code);
  std::string title;
  for (size_t i = 0; i < heading.size(); ++i) {
    if (heading.compare(i, 2, "\r\n") == 0) {
      title += ' ';
      ++i;
    } else {
      title += heading[i];
    }
  }
  return title;
}

// The value a propulsion result holds at a speed where it has none: -1 for
// the fuel rate and the acceleration results; 0 for the two cavitation
// numbers the project file does not keep (a computed one is never 0).
std::optional<double> PropulsionNoValueMark(int32_t code) {
  switch (code) {
    case 10: case 43: case 44: case 45: return -1.0;
    case 26: case 27: return 0.0;
    default: return std::nullopt;
  }
}

bool HoldsNoValue(const std::optional<double>& mark, double value) { return mark && value == *mark; }

int32_t PlotModeResultsGraph(ResultsGraphContext& context, GraphSurface& picture, int32_t xCode,
                             int32_t yCode, bool noDraw, bool quiet, GraphDataFill fill,
                             int32_t mode, const char* location) {
  clsMVSpeedPerformance& results = *context.objects.speedPerformance;
  std::vector<double> x, y;
  std::string xTitle, yTitle;
  int16_t n = 0;
  int32_t result = 0;
  bool missing = false;
  // A fill that finds no data for its code: the graph keeps what it held.
  auto fillAxis = [&](int32_t code, std::vector<double>& values, const char* axisError) {
    if (missing) return;
    if (fill(results, code, values) != 0) return;
    missing = true;
    if (!quiet) ShowWarningMessage(WarningKind::DataError, "Graph data", axisError);
  };
  ErrorTrap trap(location);
  const std::function<void()> steps[] = {
      // An empty table is drawn as one speed point of zeros.
      [&] {
        if (results.count() < 1) results.LetCount(1);
      },
      [&] { fillAxis(xCode, x, "Error in X-axis data."); },
      [&] { fillAxis(yCode, y, "Error in Y-axis data."); },
      [&] { n = KeepPlottedPoints(context.objects, mode, xCode, yCode, x, y); },
      [&] {
        xTitle = AxisTitle(context, xCode);
        yTitle = AxisTitle(context, yCode);
      },
      [&] {
        CreateResultsGraph(context, static_cast<int16_t>(xCode), static_cast<int16_t>(yCode),
                           picture, n, n, xTitle, x, x, yTitle, y, y, 0, 0, 0, 0, "", 9109504,
                           noDraw, quiet);
        result = 1;
      },
  };
  for (const auto& step : steps) {
    if (!trap.Run(step) || missing) return 0;
  }
  return result;
}

}  // namespace

std::vector<int16_t> PlottedRows(const ProjectObjects& objects, int32_t mode, int32_t xCode, int32_t yCode,
                                 const std::vector<double>& x, const std::vector<double>& y) {
  const std::optional<double> xMark = mode == 1 ? PropulsionNoValueMark(xCode) : std::nullopt;
  const std::optional<double> yMark = mode == 1 ? PropulsionNoValueMark(yCode) : std::nullopt;
  const auto count = static_cast<int16_t>(std::min<size_t>({x.size(), y.size(), 32767}));
  std::vector<int16_t> rows;
  for (int16_t row = 0; row < count; ++row) {
    // A speed without the drag a result follows from has no such result.
    const bool missing = mode == 1 ? PropulsionResultMissing(objects, row, xCode) ||
                                         PropulsionResultMissing(objects, row, yCode)
                                   : ResistanceValueMissing(objects, row, xCode) ||
                                         ResistanceValueMissing(objects, row, yCode);
    if (missing) continue;
    if (HoldsNoValue(xMark, x[size_t(row)]) || HoldsNoValue(yMark, y[size_t(row)])) continue;
    rows.push_back(row);
  }
  return rows;
}

int16_t KeepPlottedPoints(const ProjectObjects& objects, int32_t mode, int32_t xCode, int32_t yCode,
                          std::vector<double>& x, std::vector<double>& y) {
  const std::vector<int16_t> rows = PlottedRows(objects, mode, xCode, yCode, x, y);
  if (rows.empty()) {
    x.assign(1, 0.0);
    y.assign(1, 0.0);
    return 1;
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    x[k] = x[size_t(rows[k])];
    y[k] = y[size_t(rows[k])];
  }
  x.resize(rows.size());
  y.resize(rows.size());
  return static_cast<int16_t>(rows.size());
}

int32_t PlotResistanceResultsGraph(ResultsGraphContext& context, GraphSurface& picture,
                                   int32_t xCode, int32_t yCode, bool noDraw, bool quiet) {
  return PlotModeResultsGraph(context, picture, xCode, yCode, noDraw, quiet,
                              &GetResistanceGraphData, 0,
                              "creating results datasets and resistance graph");
}

int32_t PlotPropulsionResultsGraph(ResultsGraphContext& context, GraphSurface& picture,
                                   int32_t xCode, int32_t yCode, bool noDraw, bool quiet) {
  return PlotModeResultsGraph(context, picture, xCode, yCode, noDraw, quiet,
                              &GetPropulsionGraphData, 1,
                              "creating results datasets and propulsion graph");
}

}  // namespace varnel
