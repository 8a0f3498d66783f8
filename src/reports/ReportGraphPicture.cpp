#include "reports/ReportGraphPicture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "core/VbError.h"
#include "core/modMVBasicDataFunctions.h"
#include "graphs/GraphInterfaceFont.h"
#include "graphs/results/modGraphs.h"
#include "platform/DataGrid.h"
#include "reports/ReportPageGeometry.h"
#include "reports/ReportPicture.h"
#include "reports/modReportsPropulsion.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {

ReportResultsHeadings::ReportResultsHeadings(const ProjectObjects& objects, int32_t mode) {
  if (mode == 1) {
    for (const PropulsionResultColumnLayout& column : PropulsionResultsLayout(objects)) {
      headings_.push_back(column.heading);
      hidden_.push_back(column.hidden.value_or(false));
    }
    return;
  }
  // The resistance table's layout is applied to a grid of the page's own.
  DataGrid table("dtbViewEdit");
  SetupResistanceResultsTable(table, objects);
  for (int32_t c = 0; c < table.ColumnCount(); ++c) {
    headings_.push_back(table.Column(c).Heading());
    hidden_.push_back(table.Column(c).Hidden());
  }
}

std::string ReportResultsHeadings::Heading(int32_t column) const {
  if (column < 0 || static_cast<size_t>(column) >= headings_.size()) return {};
  return headings_[static_cast<size_t>(column)];
}

bool ReportResultsHeadings::ColumnHidden(int32_t column) const {
  if (column < 0 || static_cast<size_t>(column) >= hidden_.size()) return false;
  return hidden_[static_cast<size_t>(column)];
}

std::string OneLineHeading(const std::string& heading) {
  std::string line;
  for (size_t i = 0; i < heading.size(); ++i) {
    if (heading[i] == '\r' && i + 1 < heading.size() && heading[i + 1] == '\n') {
      line += ' ';
      ++i;
    } else {
      line += heading[i];
    }
  }
  return line;
}

// The room a page keeps beside a picture, in twips: its row takes 150
// twips more than the picture (ReportImageRowHeight), and the page breaks
// above a picture that reaches below the top of the page's last row, a
// table row of the coefficient page being under 300 twips.
constexpr double kPictureRowRoom = 750;

void ReportGraphPicture::FitWithinPage(const PLPageLayoutGroup& layout) {
  FitWithin(std::max(PrintableHeightTwips(layout) - kPictureRowRoom, 0.0));
}

double ReportGraphPicture::PageHeightTwips() const { return ReportPictureHeightTwips(path_) * Scale(); }

double ReportGraphPicture::PageHeightHimetric() const {
  return ReportPictureHeightHimetric(path_) * Scale();
}

namespace {

// The smallest text a report picture prints, in points.
constexpr double kSmallestPrintedPoints = 7;
// The sizes the search for a legible drawing tells apart: one pixel.
constexpr double kDrawingSizeStep = 15;

// The smallest font of a results graph: the tick labels, the axis titles
// (a point above the graph's font) and the legend and line labels (the
// interface font, drawn at whole points).
double SmallestGraphFontPoints(const ResultsGraphContext& c) {
  return std::min({clsMVCoordinateGraph::kTickLabelFontSize, c.fontSize + 1,
                   std::floor(GraphInterfaceFontSize())});
}

}  // namespace

double ReportGraphPicture::LegibleDrawingSize(ResultsGraphContext& c, int16_t xCode, int16_t yCode,
                                              int16_t count) {
  const double largest = size_ * std::max(SmallestGraphFontPoints(c) / kSmallestPrintedPoints, 1.0);
  // Only the axes, titles and legend: the curves do not move a label.
  const auto apart = [&](double drawn) {
    const std::unique_ptr<GraphSurface> trial = services_.makeSurface(drawn, drawn);
    CreateResultsGraph(c, xCode, yCode, *trial, count, count, xTitle_, x_, x_, yTitle_, y_, y_, xMin_,
                       xMax_, yMin_, yMax_, "", 0, true, true);
    return !c.graph.LabelsThinned();
  };
  if (!apart(largest)) return largest;
  double crowded = size_, roomy = largest;
  while (roomy - crowded > kDrawingSizeStep) {
    const double middle = 0.5 * (crowded + roomy);
    (apart(middle) ? roomy : crowded) = middle;
  }
  return roomy;
}

ReportGraphPicture::ReportGraphPicture(ReportGraphServices& services, IReportControl& control,
                                       int32_t mode, double sizeTwips, bool yFromZero)
    : services_(services),
      control_(control),
      mode_(mode),
      size_(sizeTwips),
      yFromZero_(yFromZero),
      headings_(services.context.objects, mode) {}

bool ReportGraphPicture::Draw(ErrorTrap& trap, bool legendOff) {
  // The page's own view of the graph: its mode and the table's layout.
  ResultsGraphContext c = services_.context;
  c.mode = mode_;
  c.headings = &headings_;
  const GraphState& g = c.state;
  const clsMVSpeedPerformance& results = *c.objects.speedPerformance;
  int16_t xCode = 0, yCode = 0;
  bool legend = false;
  std::unique_ptr<GraphSurface> surface;
  int16_t count = 0;
  const auto data = [&](int16_t code, std::vector<double>& values) {
    if (mode_ == 0) GetResistanceGraphData(results, code, values);
    else GetPropulsionGraphData(results, code, values);
  };
  return trap.Run([&] {
           const GraphSelection& selection = g.GraphKind[mode_] != 0
                                                 ? g.MultipleGraphSelection[mode_]
                                                 : g.SingleGraphSelection[mode_];
           xCode = selection.XCode;
           yCode = selection.YCode;
         }) &&
         trap.Run([&] {
           data(xCode, x_);
           data(yCode, y_);
           count = results.count();
           // The speeds the window's graph plots.
           if (count > 0) count = KeepPlottedPoints(c.objects, mode_, xCode, yCode, x_, y_);
         }) &&
         trap.Run([&] {
           xTitle_ = OneLineHeading(headings_.Heading(xCode));
           yTitle_ = OneLineHeading(headings_.Heading(yCode));
         }) &&
         trap.Run([&] {
           xMin_ = GetArrayMinValue(x_);
           xMax_ = GetArrayMaxValue(x_);
           yMin_ = yFromZero_ ? 0 : GetArrayMinValue(y_);
           yMax_ = GetArrayMaxValue(y_);
         }) &&
         trap.Run([&] {
           if (!services_.makeSurface) RaiseError(91);
           surface = services_.makeSurface(size_, size_);
         }) &&
         trap.Run([&] {
           path_ = GetReportPicturePath(control_);
           std::error_code ignored;
           std::filesystem::remove(path_, ignored);
         }) &&
         trap.Run([&] {
           if (!legendOff) return;
           legend = c.graph.IsLegendEnabled() != 0;
           c.graph.SetGraphConfiguration(0, 1);
         }) &&
         trap.Run([&] {
           if (!surface) RaiseError(91);
           drawnSize_ = size_;
           CreateResultsGraph(c, xCode, yCode, *surface, count, count, xTitle_, x_, x_, yTitle_, y_,
                              y_, xMin_, xMax_, yMin_, yMax_, path_, 0, false, false);
         }) &&
         trap.Run([&] {
           if (count < 1 || !c.graph.LabelsThinned()) return;
           const double drawn = LegibleDrawingSize(c, xCode, yCode, count);
           surface = services_.makeSurface(drawn, drawn);
           drawnSize_ = drawn;
           CreateResultsGraph(c, xCode, yCode, *surface, count, count, xTitle_, x_, x_, yTitle_, y_,
                              y_, xMin_, xMax_, yMin_, yMax_, path_, 0, false, false);
         }) &&
         trap.Run([&] {
           if (legendOff) c.graph.SetGraphConfiguration(legend ? -1 : 0, 1);
         });
}

}  // namespace varnel
