// The layers of a data series: filled area, line with its label, markers
// with their labels.
#include <cmath>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/clsMVSplineFit.h"
#include "graphs/clsMVCoordinateGraph.h"

namespace varnel {

namespace {

constexpr double kDashUnit = 60;  // twips
constexpr double kLabelGap = 120;  // twips
constexpr double kMarkerUnit = 120;  // twips

struct DashPhase {
  double length;  // in dash units
  bool drawn;
};

// The phases of a dashed style from the first point on; solid for a style
// without a pattern of its own.
std::vector<DashPhase> DashPattern(int32_t style) {
  switch (style) {
    case 1: return {{1, false}, {3, true}};
    case 2: return {{1, false}, {1, true}};
    case 3: return {{1, false}, {6, true}, {1, false}, {2, true}};
    case 4: return {{1, false}, {6, true}, {1, false}, {2, true}, {1, false}, {2, true}};
    default: return {};
  }
}

// Marker outlines in marker units, y upwards.
std::vector<std::pair<double, double>> MarkerShape(int32_t style) {
  switch (style) {
    case 0: return {{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}};
    case 1: return {{-0.6, -0.4}, {0, 0.8}, {0.6, -0.4}};
    case 2: return {{-0.6, 0.4}, {0, -0.8}, {0.6, 0.4}};
    case 3: return {{-0.5, 0}, {0, 0.5}, {0.5, 0}, {0, -0.5}};
    default: return {};
  }
}

int32_t Round(double value) { return CheckedInt32(value); }

}  // namespace

PointF clsMVCoordinateGraph::ToPixels(double pictureX, double pictureY) const {
  return {static_cast<float>(pictureX / picture_->TwipsPerPixelX()),
          static_cast<float>(pictureY / picture_->TwipsPerPixelY())};
}

bool clsMVCoordinateGraph::BuildSplinePoints(int16_t index, bool area) {
  DataSeries& s = series_[size_t(index)];
  const std::vector<double>& X = area ? s.AreaX : s.LineX;
  const std::vector<double>& Y = area ? s.AreaY : s.LineY;
  const int32_t m = area ? s.AreaPointCount : s.LinePointCount;
  int32_t& type = area ? s.AreaType : s.LineType;
  std::vector<double>& outX = area ? s.SplineAreaX : s.SplineLineX;
  std::vector<double>& outY = area ? s.SplineAreaY : s.SplineLineY;
  int32_t& outCount = area ? s.SplineAreaPointCount : s.SplineLinePointCount;
  auto setCount = [&](int32_t n) {
    outCount = n;
    outX.resize(size_t(std::max(n, 0)));
    outY.resize(size_t(std::max(n, 0)));
  };

  if (m < 3) type = 1;
  if (type == 1) {
    setCount(m);
    for (int32_t i = 0; i < m; ++i) {
      outX[size_t(i)] = X.at(size_t(i));
      outY[size_t(i)] = Y.at(size_t(i));
    }
    return true;
  }
  double minX = X.at(0), maxX = minX, minY = Y.at(0), maxY = minY;
  for (int32_t i = 0; i < m; ++i) {
    minX = std::min(minX, X.at(size_t(i)));
    maxX = std::max(maxX, X.at(size_t(i)));
    minY = std::min(minY, Y.at(size_t(i)));
    maxY = std::max(maxY, Y.at(size_t(i)));
  }
  const double sx = (maxX - minX) / 2, sy = (maxY - minY) / 2;
  clsMVSplineFit fit;
  fit.LetCount(m);
  fit.LetBaseShift(0);
  for (int32_t i = 0; i < fit.count(); ++i) {
    fit.LetX(sx != 0 ? X.at(size_t(i)) / sx : X.at(size_t(i)), i);
    fit.LetY(sy != 0 ? Y.at(size_t(i)) / sy : Y.at(size_t(i)), i);
  }
  constexpr double kFree = clsMVSplineFit::kUndefinedValue;
  fit.MakeControlWithLinearSections(kFree, kFree, kFree, kFree, 3);
  std::vector<Point2D> output;
  int32_t produced = 0;
  fit.CreateOutputPolyline(output, 0, 0, produced);
  // No point (all points equal): the drawn points stay, but no curve is drawn from them.
  if (produced <= 0) return false;
  setCount(produced);
  for (int32_t i = 0; i < produced; ++i) {
    outX[size_t(i)] = sx != 0 ? output[size_t(i)].x * sx : output[size_t(i)].x;
    outY[size_t(i)] = sy != 0 ? output[size_t(i)].y * sy : output[size_t(i)].y;
  }
  return true;
}

void clsMVCoordinateGraph::PlotLine(int16_t index) {
  if (index < 0 || index >= DataSeriesCount() || !picture_) return;
  DataSeries& s = series_[size_t(index)];
  if (s.SeriesOn == 0) return;
  ErrorTrap trap("plotting line " + LocationNumber(index + 1));
  bool drawLabel = true;
  if (s.LinePointCount >= 2 && s.LineWidth != 0) {
    if (!trap.Run([&] { SetLinePen(index); })) return;
    if (s.LineOn == 1) {
      bool built = false;
      RunStep("splining internal values for line " + LocationNumber(index + 1),
              [&] { built = BuildSplinePoints(index, false); });
      if (!built || s.SplineLinePointCount <= 1) return;
      const int32_t n = s.SplineLinePointCount;
      if (!trap.Run([&] {
            auto picture = [&](int32_t i) {
              return std::pair{WorldToPictureX(s.SplineLineX[size_t(i)]),
                               windowHeight_ - WorldToPictureY(s.SplineLineY[size_t(i)])};
            };
            if (drawingMode_ == 0) {
              MoveToWorld(s.SplineLineX[0], s.SplineLineY[0]);
              for (int32_t i = 1; i < n; ++i) LineToWorld(s.SplineLineX[size_t(i)], s.SplineLineY[size_t(i)]);
            } else if (drawingMode_ == 1) {
              if (s.LineDrawStyle == 5) {
                drawLabel = false;
              } else if (s.LineDrawStyle == 0 || DashPattern(s.LineDrawStyle).empty()) {
                std::vector<PointF> points;
                for (int32_t i = 0; i < n; ++i) {
                  const auto [x, y] = picture(i);
                  points.push_back(ToPixels(x, y));
                }
                gdip_->SetHGraphicsQuality(hGraphics_, interpolationMode_, smoothingMode_,
                                           compositingQuality_, pixelOffsetMode_);
                const int32_t pen = gdip_->CreatePen(
                    clsMVGraphicsLineGDIpAA::RGBtoARGB(s.LineColor, 255), s.LineWidth);
                gdip_->DrawLines(hGraphics_, pen, points);
                gdip_->DestroyPen(pen);
              } else {
                std::vector<std::pair<double, double>> points;
                for (int32_t i = 0; i < n; ++i) points.push_back(picture(i));
                DrawSeriesLine(points, s.LineWidth / 2.0, s.LineDrawStyle, s.LineColor);
              }
            }
          }))
        return;
      if (!drawLabel) return;
    }
  }
  if (s.LineLabelOn != 1) return;
  trap.Run([&] {
    picture_->CurrentX = static_cast<float>(WorldToPictureX(s.LineLabelX));
    picture_->CurrentY = static_cast<float>(windowHeight_ - WorldToPictureY(s.LineLabelY));
    const int32_t color = s.LineLabelFontColor == -1 ? s.LineColor : s.LineLabelFontColor;
    SetGraphFont(s.LineLabelFontName, Round(s.LineLabelFontSize), color, false);
    PrintPlacedLabel(s.LineLabel, s.LineLabelPosition);
  });
}

// The placement codes 0 to 7 of line and marker labels around the current point.
void clsMVCoordinateGraph::PrintPlacedLabel(const std::string& text, int32_t position) {
  struct Placement {
    int shift;  // -1, 0, +1 gaps
    int32_t hAlign, vAlign;
  };
  static constexpr Placement kPlacements[8] = {{1, 1, 4},  {-1, 2, 4}, {-1, 2, 3}, {1, 1, 3},
                                               {0, 0, 3},  {0, 0, 4},  {-1, 2, 0}, {1, 1, 0}};
  if (position < 0 || position > 7) return;
  const Placement& p = kPlacements[position];
  picture_->CurrentX += p.shift * kLabelGap;
  PrintGraphText(text, p.hAlign, p.vAlign, 0);
}

void clsMVCoordinateGraph::DrawSeriesLine(const std::vector<std::pair<double, double>>& points,
                                          double halfWidth, int32_t style, int32_t color) {
  RunStep("drawing dashed line", [&] {
    const std::vector<DashPhase> pattern = DashPattern(style);
    if (pattern.empty() || points.size() < 2) return;
    auto piece = [&](std::pair<double, double> a, std::pair<double, double> b) {
      const int32_t pen = gdip_->CreatePen(clsMVGraphicsLineGDIpAA::RGBtoARGB(color, 255),
                                           static_cast<float>(2 * halfWidth));
      gdip_->SetHGraphicsQuality(hGraphics_, interpolationMode_, smoothingMode_,
                                 compositingQuality_, pixelOffsetMode_);
      const PointF from = ToPixels(a.first, a.second), to = ToPixels(b.first, b.second);
      gdip_->DrawLine(hGraphics_, pen, from.X, from.Y, to.X, to.Y);
      gdip_->DestroyPen(pen);
    };
    std::pair<double, double> start = points[0];
    double remaining = 0;
    size_t k = 0;
    bool drawn = false;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      for (;;) {
        const double dx = points[i + 1].first - start.first, dy = points[i + 1].second - start.second;
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (remaining == 0) {
          const DashPhase& phase = pattern[k % pattern.size()];
          remaining = phase.length * kDashUnit;
          drawn = phase.drawn;
        }
        if (dist > remaining) {
          const std::pair<double, double> end{start.first + dx * (remaining / dist),
                                              start.second + dy * (remaining / dist)};
          if (drawn) piece(start, end);
          start = end;
          remaining = 0;
          ++k;
          continue;
        }
        if (drawn) piece(start, points[i + 1]);
        start = points[i + 1];
        remaining -= dist;
        if (remaining == 0) ++k;
        break;
      }
    }
  });
}

void clsMVCoordinateGraph::PlotArea(int16_t index) {
  if (index < 0 || index >= DataSeriesCount() || !picture_) return;
  DataSeries& s = series_[size_t(index)];
  if (s.SeriesOn == 0 || s.AreaOn == 0 || s.AreaPointCount < 2) return;
  ErrorTrap trap("plotting area for line " + LocationNumber(index + 1));
  if (!trap.Run([&] { SetAreaPen(index); })) return;
  bool built = false;
  RunStep("splining internal values for area " + LocationNumber(index + 1),
          [&] { built = BuildSplinePoints(index, true); });
  if (!built || s.SplineAreaPointCount <= 1 || drawingMode_ != 1) return;
  trap.Run([&] {
    const int32_t n = s.SplineAreaPointCount;
    const float base = static_cast<float>((windowHeight_ - WorldToPictureY(0)) / picture_->TwipsPerPixelY());
    std::vector<PointF> q;
    q.reserve(size_t(n) + 2);
    for (int32_t i = 0; i < n; ++i)
      q.push_back(ToPixels(WorldToPictureX(s.SplineAreaX[size_t(i)]),
                           windowHeight_ - WorldToPictureY(s.SplineAreaY[size_t(i)])));
    q.insert(q.begin(), PointF{q.front().X, base});
    q.push_back(PointF{q.back().X, base});
    gdip_->SetHGraphicsQuality(hGraphics_, interpolationMode_, smoothingMode_,
                               compositingQuality_, pixelOffsetMode_);
    const int32_t pen = gdip_->CreatePen(clsMVGraphicsLineGDIpAA::RGBtoARGB(s.LineColor, 0),
                                         s.LineWidth);
    const int32_t fill = clsMVGraphicsLineGDIpAA::RGBtoARGB(s.LineColor, uint8_t(s.AreaOpacity));
    const int32_t brush = gdip_->CreateSolidBrush(fill);
    gdip_->DrawPolygon(hGraphics_, q, 1, pen, fill, brush);
    gdip_->DestroyPen(pen);
    gdip_->DestroyBrush(brush);
  });
}

void clsMVCoordinateGraph::PlotMarker(int16_t index) {
  if (index < 0 || index >= DataSeriesCount() || !picture_) return;
  DataSeries& s = series_[size_t(index)];
  if (s.SeriesOn == 0 || s.MarkersOn == 0 || s.MarkerPointCount < 1 || s.MarkerSize <= 0) return;
  ErrorTrap trap("plotting marker " + LocationNumber(1) + " for line " + LocationNumber(index + 1));
  if (!trap.Run([&] { SetMarkerPen(index); })) return;
  const std::vector<std::pair<double, double>> shape = MarkerShape(s.MarkerStyle);
  const double tppX = picture_->TwipsPerPixelX(), tppY = picture_->TwipsPerPixelY();
  for (int16_t j = 0; j < s.MarkerPointCount; ++j) {
    trap.SetLocation("plotting marker " + LocationNumber(j + 1) + " for line " +
                     LocationNumber(index + 1));
    bool end = false;
    const bool drawSymbol = s.MarkerDrawStyle != 5 && s.MarkerStyle != -1 && !shape.empty();
    if (drawSymbol && !trap.Run([&] {
          const double x = s.MarkerX.at(size_t(j)), y = s.MarkerY.at(size_t(j));
          // A lone marker at (0, 0) is not drawn.
          const bool loneOrigin = x == 0 && y == 0 && s.MarkerPointCount == 1;
          if (drawingMode_ == 0) {
            const double px = Round(WorldToPictureX(x));
            const double py = Round(windowHeight_ - WorldToPictureY(y));
            if (loneOrigin) {
              end = true;
              return;
            }
            const auto vertex = [&](size_t k) {
              return std::pair{px + kMarkerUnit * shape[k].first, py - kMarkerUnit * shape[k].second};
            };
            picture_->CurrentX = vertex(0).first;
            picture_->CurrentY = vertex(0).second;
            for (size_t k = 1; k < shape.size(); ++k) picture_->LineTo(vertex(k).first, vertex(k).second);
            picture_->LineTo(vertex(0).first, vertex(0).second);
          } else if (drawingMode_ == 1) {
            const double px = Round(WorldToPictureX(x) / tppX);
            const double py = Round((windowHeight_ - WorldToPictureY(y)) / tppY);
            if (loneOrigin) {
              end = true;
              return;
            }
            std::vector<PointF> points;
            for (const auto& [tx, ty] : shape)
              points.push_back({static_cast<float>(kMarkerUnit * tx / tppX + px),
                                static_cast<float>(py - kMarkerUnit * ty / tppY)});
            const float width = static_cast<float>(s.MarkerSize * (s.MarkerSize == 1 ? 1.0 : 0.8));
            const int32_t pen =
                gdip_->CreatePen(clsMVGraphicsLineGDIpAA::RGBtoARGB(s.MarkerColor, 255), width);
            gdip_->SetHGraphicsQuality(hGraphics_, interpolationMode_, smoothingMode_,
                                       compositingQuality_, pixelOffsetMode_);
            gdip_->DrawPolygon(hGraphics_, points, 1, pen, 0, 0);
            gdip_->DestroyPen(pen);
          }
        }))
      return;
    if (end) return;
    if (s.MarkerLabelsOn != 1) continue;
    if (!trap.Run([&] {
          picture_->CurrentX = Round(WorldToPictureX(s.MarkerX.at(size_t(j))));
          picture_->CurrentY = Round(windowHeight_ - WorldToPictureY(s.MarkerY.at(size_t(j))));
          SetGraphFont(s.MarkerLabelFontName, Round(s.MarkerLabelFontSize), s.MarkerLabelFontColor,
                       false);
          PrintPlacedLabel(s.MarkerLabels.at(size_t(j)), s.MarkerLabelPosition);
        }))
      return;
  }
}

}  // namespace varnel
