// The results graphs of both mode windows, of saved pictures and of the
// report pages: graph variable codes, the five slot series, the special
// lines of the Multiple graph's presets, the propeller curves, the graph
// layout and the plot routines of each mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphs/results/ResultsGraphContext.h"

namespace varnel {

// ---- Graph variable codes ----
// Fill `values` with one element per speed point of the results object for
// the variable `code` (a column index of the mode's results table). 0 when
// the object holds no speed point (values untouched), or when the code has no
// data (values become `count` zeros). Dimensional values arrive as stored.
int32_t GetResistanceGraphData(const clsMVSpeedPerformance& results, int32_t code,
                               std::vector<double>& values);
int32_t GetPropulsionGraphData(const clsMVSpeedPerformance& results, int32_t code,
                               std::vector<double>& values);
// The same for a compare file's set, in the units the current project has
// selected (`projectUnits`); fewer codes deliver data.
int32_t GetCustomGraphResistanceData(const ProjectObjects& overlay, const clsMVUnits& projectUnits,
                                     int32_t code, std::vector<double>& values);
int32_t GetCustomGraphPropulsionData(const ProjectObjects& overlay, const clsMVUnits& projectUnits,
                                     int32_t code, std::vector<double>& values);

// ---- Presets of the custom graph options window ----
// How many presets of the mode's key list are offered: resistance 4, or 6
// without compare files when the hull is of the ITTC-78 type (1); waterjet
// (propulsor type 3) 5, or 9 without compare files; propeller 5, or 11.
int32_t CustomGraphPresetCount(int32_t mode, int32_t compareFilesOn, int32_t hullHydrodynamicType,
                               int32_t propulsorCalcType);
// The key of a preset index in the mode's list ("" outside it).
std::string CustomGraphPresetKey(int32_t mode, int32_t propulsorCalcType, int32_t index);
// The offered keys joined by tab characters (the preset cell's choice list).
std::string CustomGraphPresetList(int32_t mode, int32_t compareFilesOn,
                                  int32_t hullHydrodynamicType, int32_t propulsorCalcType);

// ---- Slot series ----
// Styles series 0 to 4 from the active slot settings and loads the active
// job's points into series 0. Nothing an earlier preset added stays: series
// above 4 are emptied, series 0 loses its marker and line labels, and on a
// mode's Multiple graph series 1 to 4 get back their compare files' points
// and legend texts.
void SetPlotLines(ResultsGraphContext& context, const std::vector<double>& lineX,
                  const std::vector<double>& lineY, const std::vector<double>& markerX,
                  const std::vector<double>& markerY, int16_t lineCount, int16_t markerCount);
// Empties every series but series 0.
void ClearGraphDataSeries(clsMVCoordinateGraph& graph);
// A compare slot (1 to 4; 0 is the project's and is not taken back) of the
// Multiple graph of `mode`: its points, or its legend text, set in the graph
// and kept in the state for the drawings after a special preset. A slot
// outside 0 to 4 raises error 9.
void SetCompareSlotPoints(GraphState& state, clsMVCoordinateGraph& graph, int32_t mode,
                          int16_t slot, const std::vector<double>& x,
                          const std::vector<double>& y, int16_t count);
void SetCompareSlotLegend(GraphState& state, clsMVCoordinateGraph& graph, int32_t mode,
                          int16_t slot, const std::string& label);

// ---- Special lines of the Multiple graph ----
// Series 0's legend becomes the project's file name; a special preset of the
// current mode's Multiple graph adds its series and may replace the y title.
void SetMultiplePlotLines(ResultsGraphContext& context, const std::string& xAxisTitle,
                          std::string& yAxisTitle, bool quiet);

// ---- Propeller curves ----
// The open-water curves of the set's propeller over J (KT, KQ, KTN and
// efficiency) at the design speed's rate of revolution. `count` is 0 when no
// curve can be formed.
void CalcPropellerCoefficientCurves(ProjectObjects& objects, std::vector<double>& J,
                                    std::vector<double>& KT, std::vector<double>& KQ,
                                    std::vector<double>& KTN, std::vector<double>& efficiency,
                                    int16_t& count);
// The free run of every speed with the mean pitch at `pitchRatio` times the
// diameter, on copies of the set's objects: brake power per propulsor and
// engine RPM in the current units (0 at a speed without the bare-hull drag
// the user types, which is not run). Returns the number of speeds. A failed
// run shows the "PSN influence" warning unless quiet and still returns.
int16_t CalcPSNInfluenceCurves(ProjectObjects& objects, double pitchRatio,
                               std::vector<double>& power, std::vector<double>& rpm,
                               bool quiet = false);

// ---- Graph layout ----
// Draws the results graph on `picture` (nothing at all when markerCount < 1)
// and, with a path, writes the picture there as JPEG. The axis bounds given
// are replaced by DetectGraphAxisBounds; the x code and line colour are not used.
void CreateResultsGraph(ResultsGraphContext& context, int16_t xCode, int16_t yCode,
                        GraphSurface& picture, int16_t markerCount, int16_t lineCount,
                        const std::string& xAxisTitle, const std::vector<double>& markerX,
                        const std::vector<double>& lineX, const std::string& yAxisTitle,
                        const std::vector<double>& markerY, const std::vector<double>& lineY,
                        double xMin, double xMax, double yMin, double yMax,
                        const std::string& jpegPath, double lineColor, bool noDraw, bool quiet);
// The extent of everything loaded into the graph, with the resistance
// mode's fixed rules for some y codes.
void DetectGraphAxisBounds(ResultsGraphContext& context, int16_t yCode, double& xMin,
                           double& xMax, double& yMin, double& yMax);

// Writes the surface's picture as a baseline JPEG file (quality 100, 2 x 2
// luminance sampling, no comment), replacing the file at once. Raises when
// the surface cannot be read or the file cannot be written.
void SaveGraphPictureAsJPEG(ResultsGraphContext& context, GraphSurface& picture,
                            const std::string& path);

// ---- Mode results graphs ----
// One result against another over every speed point of the set's results;
// 1 when drawn, 0 when a code has no data ("Graph data" warning unless quiet).
int32_t PlotResistanceResultsGraph(ResultsGraphContext& context, GraphSurface& picture,
                                   int32_t xCode, int32_t yCode, bool noDraw, bool quiet);
int32_t PlotPropulsionResultsGraph(ResultsGraphContext& context, GraphSurface& picture,
                                   int32_t xCode, int32_t yCode, bool noDraw, bool quiet);
// The speed points (rows of the set's results) a results graph of `mode`
// (0 resistance, 1 propulsion) plots for the variables xCode and yCode,
// whose values at every speed are x and y. In resistance mode none where
// the bare-hull drag the user types or locks is missing; in propulsion mode
// none where x or y is missing for want of a propulsion result, or holds
// the value it has at a speed without one (-1 for the fuel rate and the
// acceleration results, 0 for SIGMAN and SIGMA07R).
std::vector<int16_t> PlottedRows(const ProjectObjects& objects, int32_t mode, int32_t xCode, int32_t yCode,
                                 const std::vector<double>& x, const std::vector<double>& y);
// Keeps the points of those rows in x and y and gives their number; when
// none is left the graph gets one point at (0, 0).
int16_t KeepPlottedPoints(const ProjectObjects& objects, int32_t mode, int32_t xCode, int32_t yCode,
                          std::vector<double>& x, std::vector<double>& y);

// Windows colours of the graphs (red in the low byte).
inline constexpr int32_t GraphRGB(int32_t red, int32_t green, int32_t blue) {
  return red | green << 8 | blue << 16;
}
inline constexpr int32_t kGraphDarkBlue = GraphRGB(0, 0, 139);
inline constexpr int32_t kGraphBrickRed = GraphRGB(139, 54, 38);
inline constexpr int32_t kGraphGreen = GraphRGB(48, 128, 20);
inline constexpr int32_t kGraphPurple = GraphRGB(142, 56, 142);
inline constexpr int32_t kGraphDarkCyan = GraphRGB(0, 139, 139);
inline constexpr int32_t kGraphCornflowerBlue = GraphRGB(100, 149, 237);

}  // namespace varnel
