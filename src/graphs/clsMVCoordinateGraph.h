// The two-dimensional chart engine: one object draws one x/y graph on a
// surface: axes with ticks, grid and labels, axis titles, data series (line,
// markers with labels, filled area, line label) and a legend. Configuration
// and data stay in memory until the next drawing.
//
// Drawing order of the callers: CreateGraph, SetPercentWindow,
// SetWin2PlotRatio, the series set-up, DetectAxisBounds, AutoAxes, the two
// TitleGraph calls, PlotLine and PlotMarker per series, PlotLegend.
//
// Lengths are twips of the surface; colours 0x00BBGGRR. The window and plot
// rectangles are 32-bit, so large surfaces draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphs/GraphSurface.h"
#include "graphs/clsMVGraphicsLineGDIpAA.h"

namespace varnel {

struct DataSeries {
  int32_t SeriesOn = 0;
  int32_t LineLabelOn = 0;
  std::string LineLabel;
  double LineLabelX = 0, LineLabelY = 0;
  int32_t LineLabelPosition = 0;
  std::string LineLabelFontName;
  double LineLabelFontSize = 0;
  int32_t LineLabelFontColor = 0;
  int32_t LineColor = 0;
  int32_t LineDrawStyle = 0;
  int32_t LineType = 0;
  int16_t LineWidth = 0;
  std::vector<double> LineX, LineY;
  int16_t LinePointCount = 0;
  std::vector<double> SplineLineX, SplineLineY;
  int32_t SplineLinePointCount = 0;
  int32_t LineOn = 0;
  int32_t MarkerColor = 0;
  int32_t MarkerDrawStyle = 0;
  int32_t MarkerStyle = 0;
  int16_t MarkerSize = 0;
  std::vector<double> MarkerX, MarkerY;
  std::vector<std::string> MarkerLabels;
  int16_t MarkerPointCount = 0;
  int32_t MarkersOn = 0;
  int32_t MarkerLabelsOn = 0;
  int32_t MarkerLabelPosition = 0;
  std::string MarkerLabelFontName;
  double MarkerLabelFontSize = 0;
  int32_t MarkerLabelFontColor = 0;
  int32_t AreaColor = 0;
  int16_t AreaOpacity = 0;
  int32_t AreaOn = 0;
  int32_t AreaType = 0;
  std::vector<double> AreaX, AreaY;
  int16_t AreaPointCount = 0;
  std::vector<double> SplineAreaX, SplineAreaY;
  int32_t SplineAreaPointCount = 0;
  int32_t LegendOn = 0;
  std::string LegendLabel;
  std::string LegendFontName;
  double LegendFontSize = 0;
  int32_t LegendFontColor = 0;
};

struct WorldRect {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct PictureRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
struct Margins {
  double Left = 0, Bottom = 0, Right = 0, Top = 0;
};

class clsMVCoordinateGraph {
 public:
  clsMVCoordinateGraph();
  ~clsMVCoordinateGraph();
  clsMVCoordinateGraph(const clsMVCoordinateGraph&) = delete;
  clsMVCoordinateGraph& operator=(const clsMVCoordinateGraph&) = delete;

  // ---- Error stack (the engine never writes it itself) ----
  void ClearErrorStack();
  bool ErrorsFound();
  std::string Errors();
  void LetErrors(const std::string& message);

  // ---- Series configuration ----
  void ClearDataSeries(int16_t index);
  void ClearAllDataSeries();
  int16_t DataSeriesCount() const { return static_cast<int16_t>(series_.size()); }
  void SetLineLabelData(int16_t index, const std::string& text, double x, double y,
                        int32_t position, const std::string& fontName, double fontSize,
                        int32_t fontColor);
  void SetDataSeriesConfiguration(int16_t index, int32_t seriesOn, int32_t lineOn,
                                  int32_t markersOn, int32_t areaOn, int32_t lineLabelOn,
                                  int32_t legendOn);
  void SetGraphConfiguration(int32_t legendEnabled, int32_t legendPosition);
  void SetLineStyle(int16_t index, int32_t lineType, int32_t drawStyle, int16_t width,
                    int32_t color);
  void SetMarkerStyle(int16_t index, int32_t markerStyle, int32_t drawStyle, int16_t size,
                      int32_t color, int32_t labelsOn, int32_t labelPosition,
                      const std::string& fontName, double fontSize, int32_t fontColor);
  void SetAreaStyle(int16_t index, int32_t areaType, int16_t opacity, int32_t color);
  void SetLegendData(int16_t index, const std::string& label, const std::string& fontName,
                     double fontSize, int32_t fontColor);
  void SetLineData(int16_t index, const std::vector<double>& x, const std::vector<double>& y,
                   int16_t count);
  // Labels are given from their lower bound `labelsLowerBound` on (element
  // i of `labels` is label index labelsLowerBound + i).
  void SetMarkerData(int16_t index, const std::vector<double>& x, const std::vector<double>& y,
                     int16_t count, const std::vector<std::string>* labels = nullptr,
                     int32_t labelsLowerBound = 0);
  void SetAreaData(int16_t index, const std::vector<double>& x, const std::vector<double>& y,
                   int16_t count);

  int32_t IsLegendEnabled() const { return legendEnabled_; }
  int32_t GetLegendPosition() const { return legendPosition_; }
  std::string GetLegendLabel(int16_t index) const;
  std::string MarkerLabel(int16_t index, int16_t point) const;
  void LetMarkerLabel(int16_t index, int16_t point, const std::string& text);
  const DataSeries& Series(int16_t index) const { return series_.at(size_t(index)); }

  // ---- Drawing ----
  // Binds the surface and clears it; a mode of 1 without the drawing layer
  // becomes 0 (the caller sees the change).
  void CreateGraph(GraphSurface* picture, int32_t& drawingMode);
  void TitleGraph(const std::string& text, int32_t position, const std::string& fontName,
                  double fontSize, int32_t color, bool bold);
  void PlotDataSeries(int16_t index);
  void PlotAll();
  void PlotArea(int16_t index);
  void PlotLine(int16_t index);
  void PlotMarker(int16_t index);
  void PlotLegend(double& span, double a = 0, double b = 0, double c = 0, double d = 0);
  void Refresh();

  // ---- Window, ranges and conversions ----
  void SetPercentWindow(double left, double top, double right, double bottom);
  void SetWin2PlotRatio(double left, double top, double right, double bottom);
  void DetectAxisBounds(double& xMin, double& xMax, double& yMin, double& yMax);
  // Both take limits beyond ±1e300 (infinities too) as ±1e300: the world
  // window stays finite, and values beyond are drawn at the picture's edge.
  void AutoAxes(int16_t rangeMode, int32_t originFlag, double xMin, double xMax, double yMin,
                double yMax, bool reverseX);
  void EqualAxes(int16_t flag1, int32_t flag2, double xMin, double xMax, double yMin,
                 double yMax);
  // Axes, grid and labels for the current window with these minor steps
  // (AutoAxes and EqualAxes end with it), under the axes' error trap. Tick
  // labels stand on every fifth tick, or on fewer gridlines where their
  // texts would run into one another.
  void DrawAxes(double xStep, double yStep);
  // The tick labels' font size, in points.
  static constexpr double kTickLabelFontSize = 8.75;
  // Whether the last DrawAxes left gridlines without a label to keep the
  // labels apart.
  bool LabelsThinned() const { return labelsThinned_; }
  void GetCurrentPlotBounds(double& xMin, double& xMax, double& yMin, double& yMax) const;
  void GetWorldAxisExtents(double& xMin, double& yMin, double& xMax, double& yMax) const;
  void GetViewportPositionFromWorldCoordinates(double x, double y, double& px, double& py) const;
  void GetWorldCoordinatesFromViewportPosition(double px, double py, double& x, double& y) const;

  // Read access for callers and tests.
  const PictureRect& PlotRect() const { return plotRect_; }
  const PictureRect& WindowRect() const { return windowRect_; }
  const WorldRect& PlotWorld() const { return plotWorld_; }
  const WorldRect& WindowWorld() const { return windowWorld_; }
  double XTickStep() const { return xTickStep_; }
  double YTickStep() const { return yTickStep_; }
  double XLabelStep() const { return xLabelStep_; }
  double YLabelStep() const { return yLabelStep_; }
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  int32_t WindowWidth() const { return windowWidth_; }
  int32_t WindowHeight() const { return windowHeight_; }
  int32_t DrawingMode() const { return drawingMode_; }
  bool GdipUnavailable() const { return gdipUnavailable_; }
  clsMVGraphicsLineGDIpAA& Gdip() { return *gdip_; }

  // Exposed pieces with behaviour of their own.
  static double NiceTickStep(double a, double b);
  static std::string FormatAxisNumber(double value, double bound1, double bound2, double step);
  double WorldToPictureX(double x) const;
  double WorldToPictureY(double y) const;
  // Text at the surface's current point (alignments: 0 centre, 1 left or 3
  // bottom, 2 right or 4 top; orientation 0 horizontal, 1 vertical).
  void PrintGraphText(const std::string& text, int32_t hAlign, int32_t vAlign,
                      int32_t orientation);

 private:
  DataSeries& Grow(int16_t index);
  void ApplyDefaultStyles();

  // Window and mapping.
  void SetWorldWindow(double x1, double y1, double x2, double y2);
  double ClampToPicture(double value) const;
  void UpdatePlotRect();
  void SetWorldMapping(double xMin, double yMin, double xMax, double yMax);
  void ApplyWorldWindow();
  double Clamp() const;
  void MoveToWorld(double x, double y);
  void LineToWorld(double x, double y);
  void MoveToWorldX(double x, double h);
  void LineToWorldX(double x, double h);
  void DrawVerticalTick(double size);
  void DrawHorizontalTick(double size);
  void DrawFramedBox(double x1, double h1, double x2, double h2);
  void SetGraphFont(const std::string& name, int32_t size, double color, bool bold);
  void SetLinePen(int16_t index);
  void SetMarkerPen(int16_t index);
  void SetAreaPen(int16_t index);
  void SetPen(int32_t style, int32_t width, int32_t color);
  void ChooseAxes(double xMin, double xMax, double yMin, double yMax, bool equal);
  void DrawAxesGridAndLabels(double xs, double ys);

  // Axes, grid and labels.
  void DrawXAxisTicks(double step, int32_t side);
  void DrawYAxisTicks(double step, int32_t side);
  void DrawXGridLines(int16_t n);
  void DrawYGridLines(int16_t n);
  void DrawXLabels(int16_t n, int32_t side);
  void DrawYLabels(int16_t n, int32_t side);
  // The values labelled at `step` from `origin` (the origin itself when
  // `fromOrigin`), upward to `hi`, then downward to `lo`.
  static std::vector<double> LabelValues(double origin, double step, bool fromOrigin, double lo,
                                         double hi);
  // The label step of an axis: every `n`-th tick, or a multiple of that
  // where the labels' texts would overlap.
  double ApartLabelStep(int16_t n, double tickStep, bool xAxis, bool fromOrigin);
  void DrawXLabelText(double x, double y, const std::string& text, int32_t side);
  void DrawYLabelText(double x, double y, const std::string& text, int32_t side);

  // Series.
  // False when the fit gave no point (the drawn points stay as they were).
  bool BuildSplinePoints(int16_t index, bool area);
  void DrawSeriesLine(const std::vector<std::pair<double, double>>& points, double halfWidth,
                      int32_t style, int32_t color);
  void PrintPlacedLabel(const std::string& text, int32_t position);
  PointF ToPixels(double pictureX, double pictureY) const;

  // Legend.
  void DrawLegendBox(double& span, double a, double b, double c, double d);
  void DrawLegendEntries(int32_t position, int16_t index, int16_t& row, double span,
                         double offsetX, double offsetY, const std::string& text);
  bool LegendEntryLayout(int32_t position, double row, double span, double& x, double& h,
                         double& w, double offsetX, double offsetY) const;

  bool equalScale_ = false;
  bool reverseX_ = false;
  GraphSurface* picture_ = nullptr;
  bool gdipUnavailable_ = false;
  int32_t hGraphics_ = 0;
  int32_t smoothingMode_ = 4, interpolationMode_ = 0, pixelOffsetMode_ = 0,
          compositingQuality_ = 0;
  std::unique_ptr<clsMVGraphicsLineGDIpAA> gdip_;
  int32_t windowHeight_ = 0, windowWidth_ = 0;
  double scaleX_ = 0, scaleY_ = 0;
  double windowOriginX_ = 0, windowOriginY_ = 0, windowSpanY_ = 0, windowSpanX_ = 0;
  WorldRect windowWorld_, plotWorld_;
  Margins win2PlotRatio_;
  double worldXMin_ = 0, worldYMin_ = 0, worldXMax_ = 0, worldYMax_ = 0;
  PictureRect plotRect_, windowRect_;
  int16_t xTickCount_ = 0, yTickCount_ = 0;
  double axisOriginX_ = 0, axisOriginY_ = 0;
  double xLabelStep_ = 0, yLabelStep_ = 0, xTickStep_ = 0, yTickStep_ = 0;
  bool labelsThinned_ = false;
  int32_t drawingMode_ = 0;
  int32_t legendPosition_ = 1;
  int32_t legendEnabled_ = 0;
  std::vector<DataSeries> series_;
  bool errorFlag_ = false;
  std::string errorText_;
};

// A number in a location text: a leading blank for a non-negative value.
std::string LocationNumber(int32_t value);

}  // namespace varnel
