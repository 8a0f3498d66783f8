// The graph window, the plot rectangle, the world window and its mapping onto
// the surface, the automatic axis ranges and the drawing primitives.
#include <algorithm>
#include <cmath>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "graphs/GraphInterfaceFont.h"
#include "graphs/clsMVCoordinateGraph.h"

namespace varnel {

namespace {

double SafeLog10(double x) { return Log10(std::max(x, 1e-16)); }
int16_t IntLog10(double x) { return static_cast<int16_t>(std::floor(SafeLog10(std::fabs(x)))); }

// Axis limits are held within these: the world window around them (the span
// with the margins added) then stays a finite number however far a value of
// the graph lies beyond, and what lies beyond is drawn at the picture's edge.
constexpr double kLargestAxisLimit = 1e300;
void HoldWithinAxisLimits(double& xMin, double& xMax, double& yMin, double& yMax) {
  for (double* limit : {&xMin, &xMax, &yMin, &yMax}) {
    *limit = std::clamp(*limit, -kLargestAxisLimit, kLargestAxisLimit);
  }
}

// Round half to even to a whole number.
int32_t Round(double value) { return CheckedInt32(value); }

}  // namespace

// ---- Window and plot rectangle ----

void clsMVCoordinateGraph::SetPercentWindow(double left, double top, double right,
                                            double bottom) {
  if (!picture_) RaiseError(kErrObjectNotSet, "clsMVCoordinateGraph");
  const int32_t w = CheckedInt32(picture_->ScaleWidth());
  const int32_t h = CheckedInt32(picture_->ScaleHeight());
  windowRect_ = {Round(left * w), Round(top * h), Round(right * w), Round(bottom * h)};
  UpdatePlotRect();
  windowHeight_ = windowRect_.Bottom - windowRect_.Top;
  windowWidth_ = windowRect_.Right - windowRect_.Left;
}

void clsMVCoordinateGraph::UpdatePlotRect() {
  const int32_t w = windowRect_.Right - windowRect_.Left;
  const int32_t h = windowRect_.Bottom - windowRect_.Top;
  const Margins& m = win2PlotRatio_;
  plotRect_ = {windowRect_.Left + Round(w * m.Left), windowRect_.Top + Round(h * m.Top),
               windowRect_.Right - Round(w * m.Right), windowRect_.Bottom - Round(h * m.Bottom)};
}

void clsMVCoordinateGraph::SetWin2PlotRatio(double left, double top, double right,
                                            double bottom) {
  win2PlotRatio_ = {left, bottom, right, top};
  UpdatePlotRect();
}

void clsMVCoordinateGraph::SetWorldWindow(double x1, double y1, double x2, double y2) {
  const Margins& m = win2PlotRatio_;
  const double dx = x2 - x1, dy = y2 - y1;
  windowWorld_.X1 = x1 - CheckedDivide(dx * m.Left, 1 - (m.Left + m.Right));
  windowWorld_.Y1 = y1 - CheckedDivide(dy * m.Bottom, 1 - (m.Bottom + m.Top));
  windowWorld_.X2 = x2 + CheckedDivide(dx * m.Right, 1 - (m.Right + m.Left));
  windowWorld_.Y2 = y2 + CheckedDivide(dy * m.Top, 1 - (m.Top + m.Bottom));
  plotWorld_ = {x1, y1, x2, y2};
  worldXMin_ = std::min(x1, x2);
  worldXMax_ = std::max(x1, x2);
  worldYMin_ = std::min(y1, y2);
  worldYMax_ = std::max(y1, y2);
}

// ---- Ranges ----

double clsMVCoordinateGraph::NiceTickStep(double a, double b) {
  const int16_t fA = a < 0 ? 1 : 0, fB = b > 0 ? 1 : 0;
  const int32_t p = std::max(IntLog10(a), IntLog10(b)) - 1;
  const double u = std::pow(10.0, p);
  const double an = a / u, bn = b / u;
  int16_t hi = CheckedInt16(std::ceil(bn + 1e-6 + 0.05 * (bn - an)));
  if (bn <= 0 && hi > 0) hi = 0;
  int16_t lo = CheckedInt16(std::floor(an - 1e-6 - 0.05 * (bn - an)));
  if (an >= 0 && lo < 0) lo = 0;
  const int32_t absHi = std::abs(int32_t{hi});
  hi = CheckedInt16(int64_t{hi} + fB * (absHi < 10 ? 1 : absHi < 60 ? 5 : 10));
  lo = CheckedInt16(int64_t{lo} - fA * (std::abs(int32_t{lo}) < 60 ? 5 : 10));
  const int16_t d = CheckedInt16(std::abs(int64_t{hi} - lo));
  const int32_t k = d <= 10 ? 2 : d <= 20 ? 4 : d <= 50 ? 10 : d <= 100 ? 20 : d <= 200 ? 50 : 100;
  return u * k / 10;
}

void clsMVCoordinateGraph::DetectAxisBounds(double& xMin, double& xMax, double& yMin,
                                            double& yMax) {
  RunStep("detecting axis bounds", [&] {
    if (DataSeriesCount() < 1) return;
    auto widen = [](const std::vector<double>& values, int16_t count, double& lo, double& hi) {
      for (int16_t i = 0; i < count; ++i) {
        const double v = values.at(size_t(i));
        if (v > hi) hi = v;
        if (v < lo) lo = v;
      }
    };
    for (const DataSeries& s : series_) {
      if (s.SeriesOn != 1) continue;
      if (s.LineOn == 1) widen(s.LineX, s.LinePointCount, xMin, xMax);
      if (s.MarkersOn == 1) widen(s.MarkerX, s.MarkerPointCount, xMin, xMax);
      if (s.AreaOn == 1) widen(s.AreaX, s.AreaPointCount, xMin, xMax);
    }
    for (const DataSeries& s : series_) {
      if (s.SeriesOn != 1) continue;
      if (s.LineOn == 1) widen(s.LineY, s.LinePointCount, yMin, yMax);
      if (s.MarkersOn == 1) widen(s.MarkerY, s.MarkerPointCount, yMin, yMax);
      if (s.AreaOn == 1) widen(s.AreaY, s.AreaPointCount, yMin, yMax);
    }
  });
}

namespace {
// The limit on a whole label step: one already on a step stays, any other
// moves outward.
double OnLabelStep(double value, double labelStep, double nudge) {
  return labelStep * CheckedInt16(value / labelStep + nudge);
}
}  // namespace

// The shared part of AutoAxes and EqualAxes after the widening.
void clsMVCoordinateGraph::ChooseAxes(double xMin, double xMax, double yMin, double yMax,
                                      bool equal) {
  constexpr double kNudge = 0.499999999999999;
  const std::string location = equal ? "plotting graph equal axes" : "plotting graph user defined axes";
  ErrorTrap trap(location);
  double xs = 0, ys = 0, xLo = 0, xHi = 0, yLo = 0, yHi = 0;
  if (!trap.Run([&] {
        xs = NiceTickStep(xMin, xMax);
        ys = NiceTickStep(yMin, yMax);
        double x5 = 5 * xs, y5 = 5 * ys;
        if (equal ? xMin > 0 : xMin > x5) xMin -= x5;
        xHi = OnLabelStep(xMax, x5, kNudge);
        xLo = OnLabelStep(xMin, x5, -kNudge);
        yHi = OnLabelStep(yMax, y5, kNudge);
        yLo = OnLabelStep(yMin, y5, -kNudge);
        if (xLo == 0 && xHi == 0 && yLo == 0 && yHi == 0 && !series_.empty())
          series_[0].LinePointCount = 0;
        if (yLo == 0 && yHi == 0) {
          yHi = 10;
          ys = 0.2;
        }
        if (xLo == 0 && xHi == 0) {
          xHi = 10;
          xs = 0.2;
        }
        if (equal) {
          // A second pass on the first pass's limits.
          xs = NiceTickStep(xLo, xHi);
          ys = NiceTickStep(yLo, yHi);
          x5 = 5 * xs;
          y5 = 5 * ys;
          const double lx = xLo, hx = xHi, ly = yLo, hy = yHi;
          xHi = OnLabelStep(hx, x5, kNudge);
          xLo = OnLabelStep(lx, x5, -kNudge);
          yHi = OnLabelStep(hy, y5, kNudge);
          yLo = OnLabelStep(ly, y5, -kNudge);
        }
      }))
    return;
  if (!trap.Run([&] {
        SetWorldWindow(xLo, yLo, xHi, yHi);
        axisOriginX_ = xLo;
        axisOriginY_ = yLo;
      }))
    return;
  DrawAxes(xs, ys);
}

void clsMVCoordinateGraph::DrawAxes(double xStep, double yStep) {
  ErrorTrap trap(equalScale_ ? "plotting graph equal axes" : "plotting graph user defined axes");
  labelsThinned_ = false;
  if (!trap.Run([&] { DrawYAxisTicks(yStep, 0); })) return;
  if (!trap.Run([&] { DrawXAxisTicks(xStep, 2); })) return;
  if (!trap.Run([&] { DrawXGridLines(5); })) return;
  if (!trap.Run([&] { DrawYGridLines(5); })) return;
  if (!trap.Run([&] {
        if (!picture_) return;
        picture_->FontName = GraphInterfaceFontName();
        picture_->FontSize = kTickLabelFontSize;
      }))
    return;
  if (!trap.Run([&] { DrawYLabels(5, 0); })) return;
  trap.Run([&] { DrawXLabels(5, 0); });
}

void clsMVCoordinateGraph::AutoAxes(int16_t rangeMode, int32_t, double xMin, double xMax,
                                    double yMin, double yMax, bool reverseX) {
  equalScale_ = false;
  reverseX_ = reverseX;
  HoldWithinAxisLimits(xMin, xMax, yMin, yMax);
  const double ySpan = std::fabs(yMax - yMin);
  if (rangeMode == 1 || yMax == yMin || (ySpan > 0.1 && ySpan < 0.5)) {
    yMin *= 0.5;
    yMax *= 1.5;
  }
  if (rangeMode == 1 || xMax == xMin) {
    xMin *= 0.5;
    xMax *= 1.5;
  }
  ChooseAxes(xMin, xMax, yMin, yMax, false);
}

void clsMVCoordinateGraph::EqualAxes(int16_t, int32_t, double xMin, double xMax, double yMin,
                                     double yMax) {
  equalScale_ = true;
  HoldWithinAxisLimits(xMin, xMax, yMin, yMax);
  if (!RunStep("plotting graph equal axes", [&] {
        const double pw = plotRect_.Right - plotRect_.Left;
        const double ph = plotRect_.Bottom - plotRect_.Top;
        const double aspect = CheckedDivide(pw, ph);
        const double dx = xMax - xMin, dy = yMax - yMin;
        if (CheckedDivide(dx, dy) > aspect) {
          const double pad = (dx / aspect - dy) * 0.49;
          yMax += pad;
          yMin -= pad;
        } else {
          const double pad = (dy * aspect - dx) * 0.49;
          xMax += pad;
          xMin -= pad;
        }
      }))
    return;
  ChooseAxes(xMin, xMax, yMin, yMax, true);
}

void clsMVCoordinateGraph::GetCurrentPlotBounds(double& xMin, double& xMax, double& yMin,
                                                double& yMax) const {
  xMin = worldXMin_;
  xMax = worldXMax_;
  yMin = worldYMin_;
  yMax = worldYMax_;
}

void clsMVCoordinateGraph::GetWorldAxisExtents(double& xMin, double& yMin, double& xMax,
                                               double& yMax) const {
  xMin = worldXMin_;
  yMin = worldYMin_;
  xMax = worldXMax_;
  yMax = worldYMax_;
}

void clsMVCoordinateGraph::GetViewportPositionFromWorldCoordinates(double x, double y,
                                                                   double& px,
                                                                   double& py) const {
  px = (x - worldXMin_) * scaleX_ + plotRect_.Left;
  py = plotRect_.Bottom - (y - worldYMin_) * scaleY_;
}

void clsMVCoordinateGraph::GetWorldCoordinatesFromViewportPosition(double px, double py,
                                                                   double& x, double& y) const {
  x = CheckedDivide(px - plotRect_.Left, scaleX_) + worldXMin_;
  y = CheckedDivide(plotRect_.Bottom - py, scaleY_) + worldYMin_;
}

// ---- Mapping ----

void clsMVCoordinateGraph::SetWorldMapping(double xMin, double yMin, double xMax, double yMax) {
  windowOriginX_ = xMin;
  windowOriginY_ = yMin;
  windowSpanY_ = yMax - yMin;
  if (std::fabs(windowSpanY_) < 1e-16) windowSpanY_ = 1e-16;
  windowSpanX_ = xMax - xMin;
  if (std::fabs(windowSpanX_) < 1e-16) windowSpanX_ = 1e-16;
  scaleX_ = windowWidth_ / windowSpanX_;
  scaleY_ = windowHeight_ / windowSpanY_;
  if (equalScale_) {
    if (scaleX_ > scaleY_) {
      scaleX_ = scaleY_;
      windowWidth_ = Round(windowSpanX_ * scaleX_);
    } else {
      scaleY_ = scaleX_;
      windowHeight_ = Round(windowSpanY_ * scaleY_);
    }
  }
}

void clsMVCoordinateGraph::ApplyWorldWindow() {
  SetWorldMapping(windowWorld_.X1, windowWorld_.Y1, windowWorld_.X2, windowWorld_.Y2);
}

// Picture coordinates are held within ±32000 twips, or within twice the
// larger window side on a window larger than 16000 twips.
double clsMVCoordinateGraph::Clamp() const {
  const int32_t side = std::max(std::abs(windowWidth_), std::abs(windowHeight_));
  return side <= 16000 ? 32000.0 : 2.0 * side;
}

// A finite value so far from the window's origin that the distance passes
// the largest double lies beyond the edge all the same: only a result that
// is no number fails.
double clsMVCoordinateGraph::ClampToPicture(double value) const {
  if (std::isnan(value)) RaiseError(kErrInvalidProcedureCall);
  return std::clamp(value, -Clamp(), Clamp());
}

double clsMVCoordinateGraph::WorldToPictureX(double x) const {
  const double offset = (CheckedFinite(x) - windowOriginX_) * scaleX_;
  return ClampToPicture(reverseX_ ? windowWidth_ - offset : offset);
}

double clsMVCoordinateGraph::WorldToPictureY(double y) const {
  return ClampToPicture((CheckedFinite(y) - windowOriginY_) * scaleY_);
}

void clsMVCoordinateGraph::MoveToWorld(double x, double y) {
  picture_->CurrentX = Round(WorldToPictureX(x));
  picture_->CurrentY = windowHeight_ - Round(WorldToPictureY(y));
}

void clsMVCoordinateGraph::LineToWorld(double x, double y) {
  picture_->LineTo(Round(WorldToPictureX(x)), windowHeight_ - Round(WorldToPictureY(y)));
}

void clsMVCoordinateGraph::MoveToWorldX(double x, double h) {
  picture_->CurrentX = Round(WorldToPictureX(x));
  picture_->CurrentY = windowHeight_ - h;
}

void clsMVCoordinateGraph::LineToWorldX(double x, double h) {
  picture_->LineTo(Round(WorldToPictureX(x)), windowHeight_ - h);
}

void clsMVCoordinateGraph::DrawVerticalTick(double size) {
  picture_->LineTo(picture_->CurrentX, picture_->CurrentY - Round(600 * size));
}

void clsMVCoordinateGraph::DrawHorizontalTick(double size) {
  picture_->LineTo(picture_->CurrentX + Round(600 * size), picture_->CurrentY);
}

void clsMVCoordinateGraph::DrawFramedBox(double x1, double h1, double x2, double h2) {
  const double px1 = Round(WorldToPictureX(x1)), py1 = windowHeight_ - h1;
  const double px2 = Round(WorldToPictureX(x2)), py2 = windowHeight_ - h2;
  picture_->Box(px1, py1, px2, py2, 0xFFFFFF, true);
  picture_->Box(px1, py1, px2, py2, 0x000000, false);
}

void clsMVCoordinateGraph::SetGraphFont(const std::string& name, int32_t size, double color,
                                        bool bold) {
  picture_->FontName = name;
  picture_->FontSize = size;
  picture_->ForeColor = CheckedInt32(color);
  picture_->FontBold = bold;
}

void clsMVCoordinateGraph::SetPen(int32_t style, int32_t width, int32_t color) {
  picture_->DrawMode = 13;
  picture_->DrawStyle = style;
  picture_->DrawWidth = width;
  picture_->ForeColor = color;
}

void clsMVCoordinateGraph::SetLinePen(int16_t index) {
  const DataSeries& s = series_[size_t(index)];
  SetPen(s.LineDrawStyle, s.LineWidth, s.LineColor);
}

void clsMVCoordinateGraph::SetMarkerPen(int16_t index) {
  const DataSeries& s = series_[size_t(index)];
  SetPen(s.MarkerDrawStyle, s.MarkerSize, s.MarkerColor);
}

void clsMVCoordinateGraph::SetAreaPen(int16_t index) {
  picture_->DrawMode = 13;
  picture_->ForeColor = series_[size_t(index)].AreaColor;
}

// ---- Text ----

void clsMVCoordinateGraph::PrintGraphText(const std::string& text, int32_t hAlign,
                                          int32_t vAlign, int32_t orientation) {
  const double startX = Round(picture_->CurrentX);
  if (text.empty()) return;
  std::vector<std::string> lines;
  for (size_t from = 0;;) {
    const size_t at = text.find("\r\n", from);
    lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 2;
  }
  const int32_t n = static_cast<int32_t>(lines.size());
  if (orientation == 0) {
    const int32_t lineHeight = Round(picture_->TextHeight("Temp test text height"));
    if (vAlign == 0) picture_->CurrentY -= Round(0.5 * lineHeight * n - 2);
    if (vAlign == 3) picture_->CurrentY -= int64_t{lineHeight} * n - 2;
  }
  for (const std::string& line : lines) {
    picture_->CurrentX = startX;
    const int32_t w = Round(picture_->TextWidth(line));
    const int32_t h = Round(picture_->TextHeight(line));
    if (orientation == 0) {
      if (hAlign == 0) picture_->CurrentX -= Round(0.5 * w);
      if (hAlign == 1 && reverseX_) picture_->CurrentX -= w / 2.0;
      if (hAlign == 2) picture_->CurrentX += reverseX_ ? w / 2.0 : -w;
    } else if (orientation == 1) {
      if (hAlign == 0) picture_->CurrentX -= Round(0.5 * h);
      if (hAlign == 1 || hAlign == 2) picture_->CurrentX += h;
      if (vAlign == 0) picture_->CurrentY += Round(0.5 * w);
      if (vAlign == 3) picture_->CurrentY += w;
    }
    picture_->Print(line, orientation);
  }
}

}  // namespace varnel
