// Axis lines with minor ticks, grid lines, major ticks with their labels,
// and the label number format.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "graphs/clsMVCoordinateGraph.h"

namespace varnel {

namespace {

constexpr int32_t kBlack = 0x000000;
constexpr int32_t kGrey = 0xBABABA;      // (186, 186, 186)
constexpr int32_t kDarkGrey = 0x404040;  // (64, 64, 64)

double Significant6(double value) {
  std::string format;
  return SetSignificantDigits(value, 6, format);
}

int16_t IntLog10(double x) {
  return static_cast<int16_t>(std::floor(Log10(std::max(std::fabs(x), 1e-16))));
}

// "0", "0.0", "0.00" ... for that many decimals.
std::string DecimalsPattern(int32_t decimals) {
  return decimals >= 1 ? "0." + std::string(size_t(decimals), '0') : "0";
}

// The decimals of an exponent form's mantissa: one, or as many as the
// mantissa's label step needs for every label to read back as its gridline
// (0.25e+5 for a step of 25,000 on an axis up to 100,000).
int32_t MantissaDecimals(double mantissaStep) {
  constexpr int32_t kMostDecimals = 9;
  const double step = std::fabs(mantissaStep);
  int32_t decimals = 1;
  for (double scaled = step * 10; decimals < kMostDecimals; ++decimals, scaled *= 10) {
    if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) break;
  }
  return decimals;
}

// An exponent form's label: the mantissa with its suffix, or "0.0" for a
// value that shows as zero.
std::string ExponentLabel(double mantissa, double mantissaStep, const std::string& suffix) {
  const int32_t decimals = MantissaDecimals(mantissaStep);
  if (std::round(mantissa * std::pow(10.0, decimals)) == 0) return FormatNumber(0.0, "0.0");
  return FormatNumber(mantissa, DecimalsPattern(decimals)) + suffix;
}

}  // namespace

void clsMVCoordinateGraph::DrawXAxisTicks(double step, int32_t side) {
  ApplyWorldWindow();
  SetPen(0, 1, kBlack);
  const double yL = (worldYMin_ < 0 && 0 < worldYMax_) ? 0 : axisOriginY_;
  MoveToWorld(plotWorld_.X1, yL);
  LineToWorld(plotWorld_.X2, yL);
  xTickCount_ = CheckedInt16(CheckedDivide(plotWorld_.X2 - plotWorld_.X1, step));
  xTickStep_ = step;
  const double size = side == 2 ? -0.1 : 0.1;
  if (step > 0) {
    for (double x = axisOriginX_ + step; x <= worldXMax_; x = Significant6(x + step)) {
      MoveToWorld(x, yL);
      DrawVerticalTick(size);
    }
    for (double x = axisOriginX_ - step; x >= worldXMin_; x = Significant6(x - step)) {
      MoveToWorld(x, yL);
      DrawVerticalTick(size);
    }
  }
  SetPen(0, 1, axisOriginY_ == 0 ? kBlack : kGrey);
  MoveToWorld(plotWorld_.X1, axisOriginY_);
  LineToWorld(plotWorld_.X2, axisOriginY_);
}

void clsMVCoordinateGraph::DrawYAxisTicks(double step, int32_t side) {
  ApplyWorldWindow();
  SetPen(0, 1, kBlack);
  const double xL = (worldXMin_ < 0 && 0 < worldXMax_) ? 0 : axisOriginX_;
  MoveToWorld(xL, plotWorld_.Y1);
  LineToWorld(xL, plotWorld_.Y2);
  yTickCount_ = CheckedInt16(CheckedDivide(plotWorld_.Y2 - plotWorld_.Y1, step));
  yTickStep_ = step;
  const double size = side == 0 ? -0.1 : 0.1;
  if (step > 0) {
    for (double y = axisOriginY_ + step; y <= worldYMax_; y = Significant6(y + step)) {
      MoveToWorld(xL, y);
      DrawHorizontalTick(size);
    }
    for (double y = axisOriginY_ - step; y >= worldYMin_; y = Significant6(y - step)) {
      MoveToWorld(xL, y);
      DrawHorizontalTick(size);
    }
  }
  SetPen(0, 1, axisOriginX_ == 0 ? kBlack : kGrey);
  MoveToWorld(axisOriginX_, plotWorld_.Y2);
  LineToWorld(axisOriginX_, plotWorld_.Y1);
}

void clsMVCoordinateGraph::DrawXGridLines(int16_t n) {
  ApplyWorldWindow();
  picture_->DrawWidth = 1;
  SetGraphFont(picture_->FontName, CheckedInt32(picture_->FontSize), kGrey, false);
  xLabelStep_ = n * xTickStep_;
  worldXMax_ = Significant6(worldXMax_);
  if (xLabelStep_ > 0 && n >= 1) {
    for (double x = axisOriginX_ + xLabelStep_; x <= worldXMax_;
         x = Significant6(x + xLabelStep_)) {
      picture_->ForeColor = x == 0 ? kDarkGrey : kGrey;
      MoveToWorld(x, plotWorld_.Y1);
      LineToWorld(x, plotWorld_.Y2);
    }
  }
  worldXMin_ = Significant6(worldXMin_);
  if (xLabelStep_ > 0 && n >= 1) {
    for (double x = axisOriginX_ - xLabelStep_; x >= worldXMin_;
         x = Significant6(x - xLabelStep_)) {
      MoveToWorld(x, plotWorld_.Y1);
      LineToWorld(x, plotWorld_.Y2);
    }
  }
  SetGraphFont(picture_->FontName, CheckedInt32(picture_->FontSize), kBlack, false);
}

void clsMVCoordinateGraph::DrawYGridLines(int16_t n) {
  ApplyWorldWindow();
  picture_->DrawWidth = 1;
  SetGraphFont(picture_->FontName, CheckedInt32(picture_->FontSize), kGrey, false);
  yLabelStep_ = n * yTickStep_;
  worldYMax_ = Significant6(worldYMax_);
  if (yLabelStep_ > 0 && n >= 1) {
    for (double y = axisOriginY_ + yLabelStep_; y <= worldYMax_;
         y = Significant6(y + yLabelStep_)) {
      picture_->ForeColor = y == 0 ? kDarkGrey : kGrey;
      MoveToWorld(plotWorld_.X1, y);
      LineToWorld(plotWorld_.X2, y);
    }
  }
  worldYMin_ = Significant6(worldYMin_);
  if (yLabelStep_ > 0 && n >= 1) {
    for (double y = axisOriginY_ - yLabelStep_; y >= worldYMin_;
         y = Significant6(y - yLabelStep_)) {
      MoveToWorld(plotWorld_.X1, y);
      LineToWorld(plotWorld_.X2, y);
    }
  }
  SetGraphFont(picture_->FontName, CheckedInt32(picture_->FontSize), kBlack, false);
}

std::vector<double> clsMVCoordinateGraph::LabelValues(double origin, double step, bool fromOrigin,
                                                     double lo, double hi) {
  std::vector<double> values;
  double v = fromOrigin ? origin : origin + step;
  for (; v <= hi; v = Significant6(v + step)) values.push_back(v);
  for (v = origin - step; v >= lo; v -= step) values.push_back(v);
  return values;
}

double clsMVCoordinateGraph::ApartLabelStep(int16_t n, double tickStep, bool xAxis, bool fromOrigin) {
  const double origin = xAxis ? axisOriginX_ : axisOriginY_;
  const double lo = xAxis ? worldXMin_ : worldYMin_;
  const double hi = xAxis ? worldXMax_ : worldYMax_;
  const double bound1 = xAxis ? plotWorld_.X1 : plotWorld_.Y1;
  const double bound2 = xAxis ? plotWorld_.X2 : plotWorld_.Y2;
  const double gap = xAxis ? picture_->TextWidth(" ") : 0;
  double step = n * tickStep;
  // Every label's extent along its axis, from the lowest; each must end
  // before the next begins.
  const auto apart = [&](double labelStep) {
    std::vector<std::pair<double, double>> spans;
    for (const double value : LabelValues(origin, labelStep, fromOrigin, lo, hi)) {
      const std::string text = FormatAxisNumber(value, bound1, bound2, labelStep);
      const double centre =
          xAxis ? CheckedInt32(WorldToPictureX(value)) : -CheckedInt32(WorldToPictureY(value));
      const double half = 0.5 * (xAxis ? picture_->TextWidth(text) : picture_->TextHeight(text));
      spans.emplace_back(centre - half, centre + half);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
      if (spans[i].first < spans[i - 1].second + gap) return false;
    return true;
  };
  // Fewer labels, each on a labelled gridline, until they stand apart; at
  // least one stays.
  for (int32_t every = 2; !apart(step); ++every) {
    const double wider = every * n * tickStep;
    if (LabelValues(origin, wider, fromOrigin, lo, hi).empty()) break;
    step = wider;
    labelsThinned_ = true;
  }
  return step;
}

void clsMVCoordinateGraph::DrawYLabels(int16_t n, int32_t side) {
  ApplyWorldWindow();
  yLabelStep_ = n * yTickStep_;
  if (!(yLabelStep_ > 0) || n < 1) return;
  const double x = axisOriginX_;
  const double edge = side != 0 ? plotWorld_.X2 : plotWorld_.X1;
  const bool fromOrigin = axisOriginX_ == edge;  // else the Y axis stands inside the plot
  yLabelStep_ = ApartLabelStep(n, yTickStep_, false, fromOrigin);
  for (const double y : LabelValues(axisOriginY_, yLabelStep_, fromOrigin, worldYMin_, worldYMax_)) {
    DrawYLabelText(x, y, FormatAxisNumber(y, plotWorld_.Y1, plotWorld_.Y2, yLabelStep_), side);
  }
}

void clsMVCoordinateGraph::DrawXLabels(int16_t n, int32_t side) {
  ApplyWorldWindow();
  xLabelStep_ = n * xTickStep_;
  if (!(xLabelStep_ > 0) || n < 1) return;
  const double y = axisOriginY_;
  const double edge = side != 0 ? plotWorld_.Y2 : plotWorld_.Y1;
  const bool fromOrigin = axisOriginY_ == edge;  // else the X axis stands inside the plot
  xLabelStep_ = ApartLabelStep(n, xTickStep_, true, fromOrigin);
  for (const double x : LabelValues(axisOriginX_, xLabelStep_, fromOrigin, worldXMin_, worldXMax_)) {
    DrawXLabelText(x, y, FormatAxisNumber(x, plotWorld_.X1, plotWorld_.X2, xLabelStep_), side);
  }
}

void clsMVCoordinateGraph::DrawYLabelText(double x, double y, const std::string& text,
                                          int32_t side) {
  const double size = side == 0 ? -0.2 : 0.2;
  SetPen(0, 1, kBlack);
  MoveToWorld(axisOriginX_ >= 0 ? x : 0, y);
  DrawHorizontalTick(size);
  SetPen(0, 1, kBlack);
  PrintGraphText(text, 2, 0, 0);
}

void clsMVCoordinateGraph::DrawXLabelText(double x, double y, const std::string& text,
                                          int32_t side) {
  const double size = side == 0 ? -0.2 : 0.2;
  SetPen(0, 1, kBlack);
  MoveToWorld(x, axisOriginY_ >= 0 ? y : 0);
  DrawVerticalTick(size);
  SetPen(0, 1, kBlack);
  PrintGraphText(text, 0, 4, 0);
}

std::string clsMVCoordinateGraph::FormatAxisNumber(double value, double bound1, double bound2,
                                                   double step) {
  const double m = std::max(std::fabs(bound1), std::fabs(bound2));
  const int32_t e = IntLog10(m);
  const int32_t d = IntLog10(std::fabs(step)) - 1;
  if (e >= -9 && e <= -5) {
    const double scale = std::pow(10.0, -e);
    return ExponentLabel(value * scale, step * scale, "e-" + std::to_string(-e));
  }
  if (e >= -4 && e <= 4) {
    return FormatNumber(value, DecimalsPattern(d < 0 ? -d : 0));
  }
  const double scale = std::pow(10.0, e);
  // Tiny axes (e of -10 and below) read "e-" as the small ones do.
  return ExponentLabel(value / scale, step / scale,
                       e < 0 ? "e-" + std::to_string(-e) : "e+" + std::to_string(e));
}

}  // namespace varnel
