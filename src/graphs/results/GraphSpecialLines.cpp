// The special graphs of the Multiple graph's presets: the ITTC-78
// coefficient lines, towpull, propeller coefficients, engine load, pitch map
// and efficiency confidence. Each empties series 1 on and adds its own.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectEngine.h"
#include "model/UserEnteredResults.h"
#include "platform/modMVSystemUtilities.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

namespace {

constexpr int32_t kSpline = 0, kPolyline = 1;
constexpr int32_t kSolid = 0, kDash = 1, kDot = 2, kNoOutline = 5;
constexpr int32_t kWaterjetCalcType = 3;
constexpr int32_t kKTNColumn = 37;

// One series of a special graph, in the order the graph object is told.
struct SeriesLook {
  int32_t enabled = 1, lineOn = 1, markersOn = 0, lineLabelOn = 0, inLegend = 1;
  int32_t lineType = kSpline, penStyle = kSolid, color = kGraphDarkBlue;
  int32_t markerShape = -1, markerPen = kSolid, markerLabels = 0, markerPlacement = 2;
};

void Configure(clsMVCoordinateGraph& graph, int16_t index, const SeriesLook& look) {
  graph.SetDataSeriesConfiguration(index, look.enabled, look.lineOn, look.markersOn, 0,
                                   look.lineLabelOn, look.inLegend);
  graph.SetLineStyle(index, look.lineType, look.penStyle, 3, look.color);
  graph.SetMarkerStyle(index, look.markerShape, look.markerPen, 1, look.color,
                       look.markerLabels, look.markerPlacement, "", -1, -1);
}

void SetData(clsMVCoordinateGraph& graph, int16_t index, const std::vector<double>& x,
             const std::vector<double>& y) {
  const auto count = static_cast<int16_t>(std::min(x.size(), y.size()));
  graph.SetLineData(index, x, y, count);
  graph.SetMarkerData(index, x, y, count);
}

void LineLabel(clsMVCoordinateGraph& graph, int16_t index, const std::string& text, double x,
               double y, int32_t placement) {
  graph.SetLineLabelData(index, text, x, y, placement, "", -1, -1);
}

void Legend(clsMVCoordinateGraph& graph, int16_t index, const std::string& text) {
  graph.SetLegendData(index, text, "", -1, -1);
}

// The values of one result at the speed points `rows`.
template <class Getter>
std::vector<double> PerSpeed(const std::vector<int16_t>& rows, Getter get) {
  std::vector<double> values(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) values[k] = get(rows[k]);
  return values;
}

// The speed points the lines of `mode` plot, as the project's curve does:
// the speeds whose row holds a result of that mode.
std::vector<int16_t> RowsWithResults(const ProjectObjects& objects, int32_t mode) {
  std::vector<int16_t> rows;
  for (int16_t i = 0; i < objects.speedPerformance->count(); ++i) {
    const bool missing = mode == 1 ? !PropulsionResultShown(objects, i) : ResistanceResultMissing(objects, i);
    if (!missing) rows.push_back(i);
  }
  return rows;
}

class SpecialLines {
 public:
  SpecialLines(ResultsGraphContext& context, std::string& yAxisTitle, bool quiet)
      : c_(context),
        graph_(context.graph),
        p_(context.objects),
        r_(*context.objects.speedPerformance),
        rows_(RowsWithResults(context.objects, context.mode)),
        n_(static_cast<int16_t>(rows_.size())),
        yTitle_(yAxisTitle),
        quiet_(quiet),
        trap_("setting multiple plot lines") {}

  void Draw() {
    if (!trap_.Run([&] { Legend(graph_, 0, p_.project->FileName()); })) return;
    const auto m = size_t(c_.mode == 1 ? 1 : 0);
    if (c_.mode < 0 || c_.mode > 1 || c_.state.GraphKind[m] != 1) return;
    const int16_t preset = c_.state.MultipleGraphSelection[m].Preset;
    if (c_.mode == 0) {
      if (preset == 5) IttcCoefficients();
      return;
    }
    if (p_.propulsion->PropulsorCalcType() == kWaterjetCalcType) return;
    switch (preset) {
      case 5: EngineLoad(); break;
      case 6: Towpull(); break;
      case 8: EfficiencyConfidence(); break;
      case 9: PropellerCoefficients(); break;
      case 10: PitchMap(); break;
      default: break;
    }
  }

 private:
  bool Step(const std::function<void()>& step) { return trap_.Run(step); }

  // The results table's own units object.
  const clsMVUnits& ResultsUnits() const {
    if (!r_.Units()) RaiseError(kErrObjectNotSet, "SetMultiplePlotLines");
    return *r_.Units();
  }

  void IttcCoefficients() {
    if (!Step([&] { ClearGraphDataSeries(graph_); }) || n_ < 1) return;
    const auto reynolds = PerSpeed(rows_, [&](int16_t i) { return r_.CoefReynoldsLength(i); });
    if (!Step([&] {
          Configure(graph_, 0, {.lineLabelOn = 1, .color = kGraphDarkBlue, .markerLabels = 1});
          Legend(graph_, 0, r_.CoefDragBareHullSymbol());
          LineLabel(graph_, 0, r_.CoefDragBareHullSymbol(), reynolds[0],
                    r_.CoefDragBareHull(rows_[0]), 6);
        }))
      return;
    struct Line {
      std::string symbol;
      std::vector<double> y;
      int32_t penStyle;
    };
    const Line lines[] = {
        {r_.CoefDragBareHullFrictionSymbol(),
         PerSpeed(rows_, [&](int16_t i) { return r_.CoefDragBareHullFriction(i); }), kDot},
        {r_.CoefDragBareHullViscousSymbol(),
         PerSpeed(rows_, [&](int16_t i) { return r_.CoefDragBareHullViscous(i); }), kDash}};
    int16_t index = 1;
    for (const Line& line : lines) {
      if (!Step([&] {
            Configure(graph_, index,
                      {.lineLabelOn = 1, .penStyle = line.penStyle, .color = kGraphGreen});
            SetData(graph_, index, reynolds, line.y);
            Legend(graph_, index, line.symbol);
            LineLabel(graph_, index, line.symbol, reynolds[0], line.y[0], 6);
          }))
        return;
      ++index;
    }
  }

  void Towpull() {
    if (!Step([&] {
          ClearGraphDataSeries(graph_);
          yTitle_ = r_.DragTotalSymbol() + " & " + r_.TotalDeliveredThrustSymbol() + "[" +
                    p_.units->GetUnitForceLabel(-1) + "]";
          graph_.SetDataSeriesConfiguration(0, 0, 1, 0, 0, 1, 1);
        }) ||
        n_ <= 0)
      return;
    const auto speed = PerSpeed(rows_, [&](int16_t i) { return r_.Speed(i); });
    struct Line {
      std::string symbol;
      std::vector<double> y;
      int32_t color, placement;
    };
    const Line lines[] = {
        {r_.TotalDeliveredThrustSymbol(),
         PerSpeed(rows_, [&](int16_t i) { return r_.TotalDeliveredThrust(i); }), kGraphDarkBlue, 1},
        {r_.DragTotalSymbol(), PerSpeed(rows_, [&](int16_t i) { return r_.DragTotal(i); }),
         kGraphBrickRed, 2}};
    int16_t index = 1;
    for (const Line& line : lines) {
      if (!Step([&] {
            Configure(graph_, index, {.lineLabelOn = 1, .color = line.color});
            SetData(graph_, index, speed, line.y);
            Legend(graph_, index, line.symbol);
            LineLabel(graph_, index, line.symbol, speed[0], line.y[0], line.placement);
          }))
        return;
      ++index;
    }
  }

  void PropellerCoefficients() {
    if (!Step([&] {
          ClearGraphDataSeries(graph_);
          const clsMVPropellerSeries& series = *p_.propellerSeries;
          yTitle_ = "Propeller coefficients [sub-cav; oblique=" +
                    series.ObliqueAngleCorrEnabledLabel(series.ObliqueAngleCorrEnabled()) + "]";
        }) ||
        n_ <= 0)
      return;
    std::vector<double> J, KT, KQ, KTN, efficiency;
    int16_t m = 0;
    if (!Step([&] {
          CalcPropellerCoefficientCurves(p_, J, KT, KQ, KTN, efficiency, m);
          for (double& value : KQ) value *= 10;
        }))
      return;
    const auto pointJ = PerSpeed(rows_, [&](int16_t i) { return r_.CoefPropulsorJ(i); });
    const auto pointKT = PerSpeed(rows_, [&](int16_t i) { return r_.CoefPropulsorKT(i); });
    auto pointKQ = PerSpeed(rows_, [&](int16_t i) { return r_.CoefPropulsorKQ(i); });
    const auto pointKTN = PerSpeed(rows_, [&](int16_t i) { return r_.CoefPropulsorKTN(i); });
    std::vector<double> pointEfficiency(pointJ.size());
    for (size_t i = 0; i < pointJ.size(); ++i) {
      pointEfficiency[i] =
          pointKQ[i] != 0 ? pointJ[i] * pointKT[i] / (2 * std::numbers::pi * pointKQ[i]) : 0;
      pointKQ[i] *= 10;
    }
    struct Curve {
      const std::vector<double>& line;
      const std::vector<double>& points;
      int32_t color, labels;
      std::string label;
      int32_t labelPlacement;
    };
    const Curve curves[] = {
        {KT, pointKT, kGraphBrickRed, 1, r_.CoefPropulsorKTSymbol(false), 3},
        {KQ, pointKQ, kGraphDarkBlue, 0, "10*" + r_.CoefPropulsorKQSymbol(), 3},
        {efficiency, pointEfficiency, kGraphGreen, 0, "EFFO", 0},
        {KTN, pointKTN, kGraphPurple, 0, r_.CoefPropulsorKTNSymbol(), 3}};
    const bool ktnShown = !(c_.headings && c_.headings->ColumnHidden(kKTNColumn));
    const auto designAt = std::find(rows_.begin(), rows_.end(), r_.DesignSpeedIndex());
    const auto design = static_cast<int16_t>(designAt - rows_.begin());
    for (int16_t s = 0; s < (ktnShown ? 4 : 3); ++s) {
      const Curve& curve = curves[s];
      if (!Step([&] {
            // Without curves the operating points stand alone, unlabelled.
            Configure(graph_, s,
                      {.markersOn = 1, .lineLabelOn = m > 0 ? 1 : 0, .inLegend = 0,
                       .color = curve.color, .markerShape = 0, .markerLabels = curve.labels,
                       .markerPlacement = curve.labels ? 1 : 2});
            graph_.SetLineData(s, J, curve.line, m);
            graph_.SetMarkerData(s, pointJ, curve.points, n_);
            if (m > 0) LineLabel(graph_, s, curve.label, J[0], curve.line[0], curve.labelPlacement);
            if (s == 0 && design >= 0 && design < n_) graph_.LetMarkerLabel(0, design, "[Project]");
          }))
        return;
    }
  }

  // Series 1 (maximum power) and, with a parasitic load, series 2 (the
  // maximum power less it, never below 0), drawn only when the project has
  // an engine; false when the handler said leave.
  bool EngineCurves(int16_t& next) {
    const clsMVEngine& engine = *p_.engine;
    if (!ProjectHasEngine(p_) || engine.MaxPowerCount() <= 0) return true;
    SeriesLook look{.lineOn = 1, .lineType = kPolyline, .color = kGraphPurple};
    const auto rpm = engine.MaxPowerRPMArray();
    if (!Step([&] {
          Configure(graph_, next, look);
          SetData(graph_, next, rpm, engine.MaxPowerPowerArray());
          Legend(graph_, next, GetFileNameFromPath(engine.Description()));
        }))
      return false;
    ++next;
    if (engine.ParasiticLoad() == 0) return true;
    if (!Step([&] {
          auto net = engine.NetMaxPowerPowerLessParasiticArray();
          for (double& value : net) value = std::max(value, 0.0);
          look.penStyle = kDash;
          Configure(graph_, next, look);
          SetData(graph_, next, rpm, net);
          Legend(graph_, next, "Less parasitic");
        }))
      return false;
    ++next;
    return true;
  }

  void EngineLoad() {
    if (!Step([&] {
          ClearGraphDataSeries(graph_);
          Legend(graph_, 0, p_.project->FileName());
          graph_.SetMarkerStyle(0, 0, kSolid, 1, kGraphDarkBlue, 1, 0, "", -1, -1);
          // The project curve's points are the speeds its graph plots.
          const GraphSelection& selection = c_.state.MultipleGraphSelection[1];
          std::vector<double> x, y;
          GetPropulsionGraphData(r_, selection.XCode, x);
          GetPropulsionGraphData(r_, selection.YCode, y);
          const std::vector<int16_t> plotted = PlottedRows(p_, 1, selection.XCode, selection.YCode, x, y);
          const auto labelled = std::min<size_t>(plotted.size(), size_t(graph_.Series(0).MarkerPointCount));
          for (size_t k = 0; k < labelled; ++k)
            graph_.LetMarkerLabel(0, int16_t(k), r_.SpeedFormatted(plotted[k]));
        }))
      return;
    if (!ProjectHasEngine(p_) || p_.engine->MaxPowerCount() <= 0) return;
    if (!Step([&] { graph_.SetGraphConfiguration(1, 1); })) return;
    int16_t next = 1;
    EngineCurves(next);
  }

  void PitchMap() {
    if (!Step([&] {
          ClearGraphDataSeries(graph_);
          Legend(graph_, 0, p_.project->FileName());
        }) ||
        n_ < 1)
      return;
    int16_t next = 1;
    if (!EngineCurves(next)) return;
    // The user's KT-KQ data are one propeller of one pitch: no pitch to vary.
    if (p_.propulsion->PropulsorCalcType() == clsMVPropulsion::kKTKQData) {
      Step([&] {
        yTitle_ += " - the pitch map needs a propeller series";
        graph_.SetGraphConfiguration(0, 1);
      });
      return;
    }
    constexpr int kPasses = 5;
    std::vector<double> rpm[kPasses], power[kPasses];
    double pitchRatio = 0.6;
    for (int pass = 0; pass < kPasses; ++pass, pitchRatio += 0.2) {
      std::vector<double> passPower, passRPM;
      if (!Step([&] { CalcPSNInfluenceCurves(p_, pitchRatio, passPower, passRPM, quiet_); }))
        return;
      passPower.resize(size_t(r_.count()));
      passRPM.resize(size_t(r_.count()));
      for (const int16_t row : rows_) {
        power[pass].push_back(passPower[size_t(row)]);
        rpm[pass].push_back(passRPM[size_t(row)]);
      }
    }
    const SeriesLook curve{.markersOn = 1, .color = kGraphCornflowerBlue,
                           .markerPen = kNoOutline, .markerLabels = 1, .markerPlacement = 4};
    pitchRatio = 0.6;
    for (int pass = 0; pass < kPasses; ++pass, pitchRatio += 0.2) {
      const std::string text = FormatNumber(pitchRatio, "0.0") + (pass == kPasses - 1 ? "P/D" : "");
      if (!Step([&] {
            Configure(graph_, next, curve);
            SetData(graph_, next, rpm[pass], power[pass]);
            Legend(graph_, next, text);
            graph_.LetMarkerLabel(next, int16_t(n_ - 1), text);
          }))
        return;
      ++next;
    }
    SeriesLook speedLine = curve;
    speedLine.markerPlacement = 0;
    for (int16_t j = 0; j < n_; ++j) {
      std::vector<double> x(kPasses), y(kPasses);
      for (int pass = 0; pass < kPasses; ++pass) {
        x[size_t(pass)] = rpm[pass][size_t(j)];
        y[size_t(pass)] = power[pass][size_t(j)];
      }
      if (!Step([&] {
            Configure(graph_, next, speedLine);
            SetData(graph_, next, x, y);
            std::string label = r_.SpeedFormatted(rows_[size_t(j)]);
            if (j == 0) label += " " + ResultsUnits().GetUnitSpeedLabel(-1);
            graph_.LetMarkerLabel(next, 0, label);
          }))
        return;
      ++next;
    }
    Step([&] { graph_.SetGraphConfiguration(0, 1); });
  }

  void EfficiencyConfidence() {
    if (!Step([&] {
          ClearGraphDataSeries(graph_);
          yTitle_ = "Propulsor Efficiency";
          const std::string symbol = r_.PropulsorEfficiencySymbol();
          Legend(graph_, 0, symbol);
          graph_.SetMarkerStyle(0, 0, kSolid, 1, kGraphDarkBlue, 1, 1, "", -1, -1);
          if (graph_.Series(0).MarkerPointCount > 0) graph_.LetMarkerLabel(0, 0, symbol);
        }) ||
        n_ < 1)
      return;
    // Ducted series ("Kaplan 19A" to "Kaplan 37 KC") and open propellers.
    const int32_t seriesIndex = p_.propellerSeries->Series();
    const bool ducted = seriesIndex >= 3 && seriesIndex <= 7;
    const double a = ducted ? 0.28 : 0.17, b = ducted ? 0.08 : 2.2, c = ducted ? 4.0 : 0.3;
    const bool contraRotating =
        ComputedPropellerType(p_.propulsion->PropulsorCalcType(), p_.propeller->PropellerType()) ==
        clsMVPropeller::kCRPSimple;
    std::vector<double> speed, best, ideal;
    for (const int16_t i : rows_) {
      double loading = r_.CoefPropulsorCTH(i);
      if (contraRotating) loading /= 2;
      // No thrust loading (no results yet): no point, rather than a log of 0.
      if (!(loading > 0)) continue;
      const double idealEfficiency = 2 / (1 + std::sqrt(1 + loading));
      speed.push_back(r_.Speed(i));
      ideal.push_back(idealEfficiency);
      best.push_back(idealEfficiency - a * std::exp(-std::exp(b * (c * std::log(loading) - 1))));
    }
    const std::pair<const char*, const std::vector<double>*> lines[] = {
        {"Best practice", &best}, {"Ideal efficiency", &ideal}};
    int16_t index = 1;
    for (const auto& line : lines) {
      const char* name = line.first;
      const std::vector<double>* values = line.second;
      if (!Step([&] {
            Configure(graph_, index,
                      {.markersOn = 1, .lineType = kPolyline, .penStyle = kDash,
                       .color = kGraphBrickRed, .markerShape = 3, .markerPen = kNoOutline,
                       .markerLabels = 1});
            SetData(graph_, index, speed, *values);
            Legend(graph_, index, name);
            if (!speed.empty()) graph_.LetMarkerLabel(index, 0, name);
          }))
        return;
      ++index;
    }
  }

  ResultsGraphContext& c_;
  clsMVCoordinateGraph& graph_;
  ProjectObjects& p_;
  const clsMVSpeedPerformance& r_;
  const std::vector<int16_t> rows_;  // the speed points the lines plot
  const int16_t n_;
  std::string& yTitle_;
  bool quiet_;
  ErrorTrap trap_;
};

}  // namespace

void SetMultiplePlotLines(ResultsGraphContext& context, const std::string& /*xAxisTitle*/,
                          std::string& yAxisTitle, bool quiet) {
  SpecialLines(context, yAxisTitle, quiet).Draw();
}

}  // namespace varnel
