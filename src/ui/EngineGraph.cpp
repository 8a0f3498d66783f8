// The engine performance graph: the max-power curve, that curve less the
// parasitic load, the defined-load curve and the rated point. Each drawing
// also settles the engine's two curves (sorted, compacted, counts set).
#include <algorithm>
#include <cmath>

#include "core/ErrorTrap.h"
#include "core/clsMVSplineFit.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/EngineCurveSlots.h"
#include "ui/EngineEditor.h"

namespace varnel {

namespace {
constexpr int32_t kLeftMargin = 1000, kTopMargin = 375, kRightMargin = 500, kBottomMargin = 1000;
// Line label placements: above the point, to its right or to its left.
constexpr int32_t kLabelRightAbove = 3, kLabelLeftAbove = 2;
constexpr const char* kRatedLabel = "Rated point";

// Sorts and compacts a curve of the engine in place.
void NormaliseCurve(clsMVEngine& engine, bool definedLoad) {
  CurveSlots slots = ReadCurveSlots(engine, definedLoad);
  int16_t count = 0;
  SortCurveSlots(slots, definedLoad, count);
  WriteCurveSlots(engine, definedLoad, slots, count);
}

// The margin on one side as a fraction of `size`, or the fallback when the
// two margins do not fit.
void PlotMargins(double size, int32_t first, int32_t second, double fallbackFirst, double fallbackSecond,
                 double& a, double& b) {
  if (first + second < size) {
    a = first / size;
    b = 1 - (size - second) / size;
  } else {
    a = fallbackFirst;
    b = fallbackSecond;
  }
}
}  // namespace

void EngineEditor::CreateEnginePerformanceGraph() {
  RunStep("creating results datasets and propulsion graph for engine file", [&] {
    clsMVEngine& engine = *engine_;
    NormaliseCurve(engine, false);
    NormaliseCurve(engine, true);
    if (!picture_) return;
    const int16_t maxCount = engine.MaxPowerCount();
    const int16_t loadCount = engine.DefinedLoadCount();
    const double parasitic = engine.ParasiticLoad(-1);
    const int32_t n = maxCount + loadCount + (parasitic != 0 ? maxCount : 0);

    double left = 0, right = 0, top = 0, bottom = 0;
    PlotMargins(picture_->ScaleWidth(), kLeftMargin, kRightMargin, 0.15, 1 - 0.95, left, right);
    PlotMargins(picture_->ScaleHeight(), kTopMargin, kBottomMargin, 0.05, 1 - 0.9, top, bottom);
    int32_t mode = 1;
    MyGraph.CreateGraph(picture_, mode);
    MyGraph.SetPercentWindow(0, 0, 1, 1);
    MyGraph.SetWin2PlotRatio(left, top, right, bottom);
    const std::string& font = InterfaceTheme().interfaceFontName;
    const double size = InterfaceTheme().interfaceFontSize + 1;
    const clsMVUnits& units = *engine.Units();
    MyGraph.TitleGraph("RPM", 2, font, size, 0, false);
    MyGraph.TitleGraph("Power (" + units.GetUnitPowerLabel(units.PowerIndex()) + ")", 0, font, size, 0, false);

    if (n <= 0) {
      for (int16_t s = 0; s < 4; ++s) MyGraph.SetDataSeriesConfiguration(s, 0, 0, 0, 0, 0, 0);
      double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
      MyGraph.DetectAxisBounds(x0, x1, y0, y1);
      MyGraph.AutoAxes(1, 1, 0, 0, 0, 0, false);
      MyGraph.PlotAll();
    } else {
      const std::vector<double> rpm = engine.MaxPowerRPMArray();
      const std::vector<double> power = engine.MaxPowerPowerArray(-1);
      if (maxCount > 0) {
        MyGraph.SetDataSeriesConfiguration(0, 1, 1, 1, parasitic == 0 ? 1 : 0, 0, 0);
        MyGraph.SetLineStyle(0, 1, 0, 3, kCurveColor);
        MyGraph.SetMarkerStyle(0, 0, 0, 1, kCurveColor, 0, 2, "", -1, -1);
        MyGraph.SetAreaStyle(0, 1, 20, kCurveColor);
        MyGraph.SetLineData(0, rpm, power, maxCount);
        MyGraph.SetMarkerData(0, rpm, power, maxCount);
        MyGraph.SetAreaData(0, rpm, power, maxCount);
        MyGraph.SetLegendData(0, " Performance curve", "", -1, -1);
      } else {
        MyGraph.SetDataSeriesConfiguration(0, 0, 0, 0, 0, 0, 0);
      }
      if (parasitic != 0) {
        std::vector<double> net(static_cast<size_t>(maxCount), 0.0);
        for (int16_t i = 0; i < maxCount; ++i) net[size_t(i)] = std::max(power[size_t(i)] - parasitic, 0.0);
        MyGraph.SetDataSeriesConfiguration(1, 1, 1, 0, 1, 0, 0);
        MyGraph.SetLineStyle(1, 1, 1, 3, kCurveColor);
        MyGraph.SetMarkerStyle(1, 3, 0, 1, kCurveColor, 0, 2, "", -1, -1);
        MyGraph.SetAreaStyle(1, 1, 20, kCurveColor);
        MyGraph.SetLineData(1, rpm, net, maxCount);
        MyGraph.SetMarkerData(1, rpm, net, maxCount);
        MyGraph.SetAreaData(1, rpm, net, maxCount);
        MyGraph.SetLegendData(1, " Performance curve less parasitic", "", -1, -1);
      } else {
        MyGraph.SetDataSeriesConfiguration(1, 0, 0, 0, 0, 0, 0);
      }
      if (loadCount > 0) {
        const std::vector<double> loadRpm = engine.DefinedLoadRPMArray();
        const std::vector<double> loadPower = engine.DefinedLoadPowerArray(-1);
        MyGraph.SetDataSeriesConfiguration(2, 1, 1, 1, 0, 0, 0);
        MyGraph.SetLineStyle(2, 1, 0, 3, kCurveColor);
        MyGraph.SetMarkerStyle(2, 1, 0, 1, kCurveColor, 0, 2, "", -1, -1);
        MyGraph.SetAreaStyle(2, 1, 20, kCurveColor);
        MyGraph.SetLineData(2, loadRpm, loadPower, loadCount);
        MyGraph.SetMarkerData(2, loadRpm, loadPower, loadCount);
        MyGraph.SetLegendData(2, "Defined Load Curve", "", -1, -1);
      } else {
        MyGraph.SetDataSeriesConfiguration(2, 0, 0, 0, 0, 0, 0);
      }
      const double ratedRpm = engine.MaxRatedRPM(-1);
      const double ratedPower = ratedRpm > 0 ? engine.MaxRatedPower(-1) : 0;
      if (ratedRpm > 0) {
        const std::vector<double> x{ratedRpm}, y{ratedPower};
        MyGraph.SetDataSeriesConfiguration(3, 1, 0, 1, 0, 1, 0);
        MyGraph.SetLineStyle(3, 1, 0, 3, kRatedColor);
        MyGraph.SetMarkerStyle(3, 3, 0, 3, kRatedColor, 0, 2, "", -1, -1);
        MyGraph.SetLineData(3, x, y, 1);
        MyGraph.SetMarkerData(3, x, y, 1);
        MyGraph.SetLegendData(3, kRatedLabel, "", -1, -1);
      } else {
        MyGraph.SetDataSeriesConfiguration(3, 0, 0, 0, 0, 0, 0);
      }
      double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
      MyGraph.DetectAxisBounds(x0, x1, y0, y1);
      const int32_t count = (parasitic != 0 ? 2 : 1) * maxCount + loadCount;
      MyGraph.AutoAxes(static_cast<int16_t>(count), 1, x0, x1, y0, y1, false);
      if (ratedRpm > 0) {
        // The label stands right of the point and above it; the rated point
        // is most often the curve's last point, at the plot's right edge,
        // where the text would run out of the picture: in the right half of
        // the plot it stands left of the point.
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        MyGraph.GetCurrentPlotBounds(xMin, xMax, yMin, yMax);
        const int32_t placement = ratedRpm > (xMin + xMax) / 2 ? kLabelLeftAbove : kLabelRightAbove;
        MyGraph.SetLineLabelData(3, kRatedLabel, ratedRpm, ratedPower, placement, "", -1, -1);
      }
      MyGraph.PlotAll();
    }
    if (graphDrawn_) graphDrawn_();
  });
}

double EngineEditor::GetDefinedLoadCurvePowerFromRPM(double rpm) {
  double result = 0;
  RunStep("getting combinator power from RPM engine data", [&] {
    if (rpm <= 0) return;
    const clsMVEngine& engine = *engine_;
    const int16_t count = engine.DefinedLoadCount();
    if (count < 2) return;
    // The spline takes its points in ascending RPM.
    std::vector<std::pair<double, double>> points;
    for (int16_t i = 0; i < count; ++i) points.emplace_back(engine.DefinedLoadRPM(i), engine.DefinedLoadPower(i, -1));
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    clsMVSplineFit spline;
    spline.LetCount(count);
    spline.LetBaseShift(0);
    for (int32_t i = 0; i < count; ++i) {
      spline.LetX(points[size_t(i)].first, i);
      spline.LetY(points[size_t(i)].second, i);
    }
    spline.MakeControlWithLinearSections(-99999, -99999, -99999, -99999, 2);
    result = spline.EvalAtX(rpm);
  });
  return result;
}

double EngineEditor::GetNetDefinedLoadCurvePowerFromRPM(double rpm) {
  if (rpm <= 0) return 0;
  double result = 0;
  RunStep("getting net combinator power from RPM engine data", [&] {
    if (engine_->DefinedLoadCount() < 2) return;
    result = GetDefinedLoadCurvePowerFromRPM(rpm) - engine_->ParasiticLoad(-1);
  });
  return result;
}

}  // namespace varnel
