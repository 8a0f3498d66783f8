// The legend: a framed white box in a corner of the plot with one row per
// listed series (line sample, marker symbol, text shortened to fit).
#include <cmath>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "graphs/clsMVCoordinateGraph.h"

namespace varnel {

namespace {

constexpr double kRow = 255;
constexpr double kTopGap = 255;
constexpr double kBottomGap = 800;
constexpr double kSymbolUnit = 90;

int32_t Round(double value) { return CheckedInt32(value); }

// Start offset and the steps of a legend symbol, in symbol units (y upwards).
std::vector<std::pair<double, double>> LegendMarkerPath(int32_t style) {
  constexpr double a = 1.333, h = 0.5 * a;
  switch (style) {
    case 1: return {{-h, -h}, {h, a}, {h, -a}, {-a, 0}};
    case 2: return {{h, h}, {-h, -a}, {-h, a}, {a, 0}};
    case 3: return {{0, -h}, {-h, h}, {h, h}, {h, -h}, {-h, -h}};
    default: return {{-0.5, -0.5}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  }
}

}  // namespace

void clsMVCoordinateGraph::PlotLegend(double& span, double a, double b, double c, double d) {
  if (!picture_) return;
  DrawLegendBox(span, a, b, c, d);
  int16_t row = 0;
  const int16_t count = DataSeriesCount();
  for (int16_t i = 0; i < count; ++i) {
    const int16_t index =
        (legendPosition_ == 2 || legendPosition_ == 3) ? int16_t(count - 1 - i) : i;
    DrawLegendEntries(legendPosition_, index, row, span, 0, 0, "");
  }
}

void clsMVCoordinateGraph::DrawLegendBox(double& span, double a, double b, double c, double d) {
  RunStep("plotting legends box", [&] {
    if (legendEnabled_ == 0) return;
    int32_t n = 0;
    for (const DataSeries& s : series_)
      if (!s.LegendLabel.empty() && s.SeriesOn == 1 && s.LegendOn == 1) ++n;
    if (n == 0) return;
    SetPen(0, 1, 0);
    const double S = plotWorld_.X2 - plotWorld_.X1;
    const double X1 = plotWorld_.X1;
    const double T = Round(WorldToPictureY(worldYMax_));
    const double B = Round(WorldToPictureY(worldYMin_));
    span = S;
    switch (legendPosition_) {
      case 0: DrawFramedBox(X1 + 0.96 * S, T - kTopGap - kRow * n, X1 + 0.56 * S, T - kTopGap); break;
      case 1: DrawFramedBox(X1 + 0.04 * S, T - kTopGap - kRow * n, X1 + 0.44 * S, T - kTopGap); break;
      case 2: DrawFramedBox(X1 + 0.96 * S, B + kBottomGap + kRow * n, X1 + 0.56 * S, B + kBottomGap); break;
      case 3: DrawFramedBox(X1 + 0.04 * S, B + kBottomGap + kRow * n, X1 + 0.44 * S, B + kBottomGap); break;
      case 4: DrawFramedBox(a, d, b, c); break;
      default: break;
    }
  });
}

// The text budget is 0.30 S in every position: from the text's start to the
// box's edge, so the text stays inside the box. False for a position without
// a layout.
bool clsMVCoordinateGraph::LegendEntryLayout(int32_t position, double row, double span,
                                             double& x, double& h, double& w, double offsetX,
                                             double offsetY) const {
  const double X1 = plotWorld_.X1;
  const double T = Round(WorldToPictureY(worldYMax_));
  const double B = Round(WorldToPictureY(worldYMin_));
  switch (position) {
    case 0: x = X1 + 0.58 * span; h = T - 127.5 - kRow * row; break;
    case 1: x = X1 + 0.06 * span; h = T - 127.5 - kRow * row; break;
    case 2: x = X1 + 0.58 * span; h = B + 672.5 + kRow * row; break;
    case 3: x = X1 + 0.06 * span; h = B + 672.5 + kRow * row; break;
    case 4: x = X1 + span / 50 + offsetX + (row - 1) * span / 5; h = offsetY - 127.5; break;
    default: return false;
  }
  w = WorldToPictureX(x + 0.38 * span) - WorldToPictureX(x + 0.08 * span);
  if (reverseX_) w = -w;
  return true;
}

void clsMVCoordinateGraph::DrawLegendEntries(int32_t position, int16_t index, int16_t& row,
                                             double span, double offsetX, double offsetY,
                                             const std::string& text) {
  RunStep("plotting legend marker " + LocationNumber(index + 1), [&] {
    const DataSeries& s = series_.at(size_t(index));
    if (legendEnabled_ == 0 || s.SeriesOn == 0 || s.LegendLabel.empty()) return;
    double x = 0, h = 0, W = 0;
    if (!LegendEntryLayout(position, row + 1, span, x, h, W, offsetX, offsetY)) return;
    ++row;
    picture_->DrawStyle = s.LineDrawStyle;
    picture_->ForeColor = s.LineColor;
    MoveToWorldX(x, h);
    LineToWorldX(x + 0.06 * span, h);
    picture_->DrawStyle = s.MarkerDrawStyle;
    picture_->ForeColor = s.MarkerColor;
    if (s.MarkersOn != 0 && s.MarkerStyle != -1) {
      const auto path = LegendMarkerPath(s.MarkerStyle);
      const double lift = s.MarkerStyle == 1 ? 15 : s.MarkerStyle == 2 ? -15 : 0;
      MoveToWorldX(x + 0.03 * span, h);
      picture_->CurrentX += Round(kSymbolUnit * path[0].first);
      picture_->CurrentY -= Round(kSymbolUnit * path[0].second) + lift;
      for (size_t k = 1; k < path.size(); ++k)
        picture_->LineTo(picture_->CurrentX + Round(kSymbolUnit * path[k].first),
                         picture_->CurrentY - Round(kSymbolUnit * path[k].second));
    }
    if (!(W > 0)) return;
    // The legend text is in the series' legend font (the interface font by default).
    const int32_t textColor = picture_->ForeColor;
    SetGraphFont(s.LegendFontName, Round(s.LegendFontSize), textColor, false);
    std::string shown = text;
    if (shown.empty()) {
      shown = s.LegendLabel;
      const std::string suffix = index == 0 ? "...]" : "...";
      double width = Round(picture_->TextWidth(shown));
      size_t length = shown.size();
      while (width > W) {
        if (length == 0) {
          // Not even one character fits: the suffix alone when it fits, else nothing.
          shown = Round(picture_->TextWidth(suffix)) <= W ? suffix : "";
          break;
        }
        shown = shown.substr(0, length - 1) + suffix;
        width = Round(picture_->TextWidth(shown));
        length = shown.size() - suffix.size();
      }
    }
    MoveToWorldX(x + 0.08 * span, h);
    PrintGraphText(shown, 1, 0, 0);
  });
}

}  // namespace varnel
