#include "viewer/DrawSpaceAnnotations.h"

#include <cmath>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "viewer/DrawSpaceTexts.h"
#include "viewer/TextMeasure.h"
#include "viewer/modMisc.h"

namespace varnel {
namespace {

constexpr double kArcStep = 0.018;
const char* const kDegreeSign = "\xC2\xB0";

double Positive(double angle) {
  while (angle < 0) angle += 2 * kPi;
  return angle;
}

double AngleOf(double dx, double dy) { return ArcTan2(dy, dx); }

PLPoint2D Along(const PLPoint2D& from, double length, double angle) {
  return {from.X + length * std::cos(angle), from.y + length * std::sin(angle)};
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// h, the text height in world units; division by zero (11) for a unit
// outside the table.
double WorldTextHeight(const PLDrawSpace& space, const PLFontGroup& font) {
  return font.Size * kUnitsPerPoint * CheckedDivide(1, DrawSpaceTextUnitFactor(space.UnitsIndex));
}

}  // namespace

std::vector<PLPoint2D> BuildDimensionSymbol(int32_t symbolIndex, PLPoint2D tip, double size,
                                            double angle) {
  const double a = Positive(angle);
  const double r = size / 2;
  std::vector<PLPoint2D> points;
  switch (symbolIndex) {
    case 0:
      points = {Along(tip, size, a + kPi / 10), tip, Along(tip, size, a - kPi / 10)};
      break;
    case 1:
      for (int k = 0; k <= 10; ++k)
        points.push_back({tip.X + r * std::cos(a + k * kPi / 5), tip.y - r * std::sin(a + k * kPi / 5)});
      break;
    case 2:
      for (int k = 0; k <= 5; ++k)
        points.push_back({tip.X + r * std::cos(a + k * kPi / 2), tip.y - r * std::sin(a + k * kPi / 2)});
      break;
    case 3:
      points = {{tip.X + r, tip.y + r},
                {tip.X - r, tip.y + r},
                {tip.X - r, tip.y - r},
                {tip.X + r, tip.y - r},
                {tip.X + r, tip.y + r}};
      break;
    default:
      break;
  }
  return points;
}

LinearDimensionFigure BuildLinearDimension(PLDocument& document, PLViewSurfaces& surfaces,
                                           const DrawSpaceFrame& frame,
                                           const PLDrawSpaceDimension& e) {
  LinearDimensionFigure figure;
  const PLDrawSpace& space = *frame.Space;
  const double dx = e.Ray2X - e.Ray1X;
  const double dy = e.Ray2Y - e.Ray1Y;
  const double length = std::sqrt(dx * dx + dy * dy);
  figure.Text = FormatNumber(length, e.Format);
  const double a1 = Positive(ArcTan2(dy, dx));
  double d = 0;
  PLPoint2D n{1, 0};
  if (length == 0) {
    d = std::abs(e.DimX - e.Ray1X);
    if (e.DimX < e.Ray1X) n = {-1, 0};
  } else {
    d = std::abs(dy * (e.DimX - e.Ray1X) - dx * (e.DimY - e.Ray1Y)) / length;
    n = {dy / length, -dx / length};
    if (n.X * (e.DimX - e.Ray1X) + n.y * (e.DimY - e.Ray1Y) < 0) n = {-n.X, -n.y};
  }
  const double h = WorldTextHeight(space, e.Font);
  const double hh = h / 2;
  const double z = frame.Zoom;
  figure.Font = e.Font;
  figure.Font.Size = RoundFontSize(h * space.ScaleX * z / kUnitsPerPoint);
  const double farEnd = d + h;
  double gap = h / 2;
  if (d < h) {
    d = d - h;
    gap = h;
  }
  const PLPoint2D p1{e.Ray1X, e.Ray1Y};
  const PLPoint2D p2{e.Ray2X, e.Ray2Y};
  auto along = [&](const PLPoint2D& p, double t) { return PLPoint2D{p.X + t * n.X, p.y + t * n.y}; };
  figure.Extension1 = {along(p1, gap), along(p1, d), along(p1, farEnd)};
  figure.Extension2 = {along(p2, gap), along(p2, d), along(p2, farEnd)};
  const PLPoint2D e1 = along(p1, d);
  const PLPoint2D e2 = along(p2, d);
  const PLPoint2D m{(e1.X + e2.X) / 2, (e1.y + e2.y) / 2};
  const double w = GetDisplayTextWidth(document, surfaces, Trimmed(figure.Text), figure.Font,
                                       frame.Target, kFalse) /
                   (space.ScaleX * z);
  switch (e.TextHorzJustification) {
    case 0:
      figure.TextAnchor = {e1.X - hh - w, e1.y};
      break;
    case 1:
      figure.TextAnchor = {m.X - w / 2, m.y};
      break;
    case 2:
      figure.TextAnchor = {e2.X + hh, e2.y};
      break;
    default:
      figure.TextAnchor = {0, 0};
      break;
  }
  switch (e.TextVertAlignment) {
    case 0:
      figure.TextAnchor.y += h + hh;
      break;
    case 1:
      figure.TextAnchor.y += h / 2;
      break;
    case 2:
      figure.TextAnchor.y -= hh;
      break;
    default:
      break;
  }
  PLPoint2D c1 = m;
  PLPoint2D c2 = m;
  if (e.TextHorzJustification == 1 && e.TextVertAlignment == 1) {
    c1 = {m.X - (w / 2 + hh) * std::cos(a1), m.y - (h / 2 + hh) * std::sin(a1)};
    c2 = {m.X + (w / 2 + hh) * std::cos(a1), m.y + (h / 2 + hh) * std::sin(a1)};
  }
  figure.Half1 = {e1, c1};
  figure.Half2 = {e2, c2};
  const double s = 0.75 * figure.Font.Size * kUnitsPerPoint / (space.ScaleX * z);
  const int32_t symbol = frame.Target == kTargetDXF ? 0 : e.SymbolIndex;
  figure.Symbol1 = BuildDimensionSymbol(symbol, e1, s, ArcTan2(c1.y - e1.y, c1.X - e1.X));
  figure.Symbol2 = BuildDimensionSymbol(symbol, e2, s, ArcTan2(c2.y - e2.y, c2.X - e2.X));
  if (frame.Target == kTargetMetafile) figure.Font.Size = RoundFontSize(figure.Font.Size / z);
  return figure;
}

AngularDimensionFigure BuildAngularDimension(PLDocument& document, PLViewSurfaces& surfaces,
                                             const DrawSpaceFrame& frame,
                                             const PLDrawSpaceDimAngular& e) {
  AngularDimensionFigure figure;
  const PLDrawSpace& space = *frame.Space;
  const PLPoint2D v{e.P0X, e.P0Y};
  figure.Vertex = v;
  double a1 = Positive(AngleOf(e.P1X - v.X, e.P1Y - v.y));
  double a2 = Positive(AngleOf(e.P2X - v.X, e.P2Y - v.y));
  if (a1 > a2) std::swap(a1, a2);
  const double r1 = std::hypot(e.P1X - v.X, e.P1Y - v.y);
  const double m = a1 + (a2 - a1) / 2;
  figure.Text = FormatNumber((a2 - a1) * 180 / kPi, e.Format) + kDegreeSign;
  const double h = WorldTextHeight(space, e.Font);
  const double z = frame.Zoom;
  figure.Font = e.Font;
  figure.Font.Size = RoundFontSize(h * space.ScaleX * z / kUnitsPerPoint);
  const double r3 = std::hypot(e.P3X - v.X, e.P3Y - v.y);
  const double radius = r3 + h;
  const double inner = r1 + h;
  figure.Extension1 = {Along(v, radius, a1), Along(v, inner, a1)};
  figure.Extension2 = {Along(v, radius, a2), Along(v, inner, a2)};
  const PLPoint2D t = Along(v, radius, m);
  figure.ArcMiddle = t;
  const double w = GetDisplayTextWidth(document, surfaces, Trimmed(figure.Text), figure.Font,
                                       frame.Target, kFalse) /
                   space.ScaleX / z;
  double tA = AngleOf(t.X - v.X, t.y - v.y);
  double tB = tA;
  if (e.TextHorzJustification == 1 && e.TextVertAlignment == 1) {
    tA = AngleOf(t.X + w / 2 + h / 2 - v.X, t.y - h - v.y);
    tB = AngleOf(t.X - w / 2 - h / 2 - v.X, t.y + h - v.y);
  }
  // The gap edges on the legs' branch of the angle.
  while (tA < a1) tA += 2 * kPi;
  while (tB < a1) tB += 2 * kPi;
  double theta = 0;
  switch (e.TextHorzJustification) {
    case 0:
      theta = a2;
      break;
    case 1:
      theta = AngleOf(t.X - w / 2 - v.X, t.y + h / 2 - v.y);
      break;
    case 2:
      theta = a1;
      break;
    default:
      break;
  }
  const bool justified = e.TextHorzJustification >= 0 && e.TextHorzJustification <= 2;
  figure.TextAnchor = justified ? Along(v, radius, theta) : PLPoint2D{0, 0};
  const double c = std::cos(theta);
  const double sn = std::sin(theta);
  switch (e.TextVertAlignment) {
    case 0:
      figure.TextAnchor = {v.X + (radius + h / 2 + w) * c, v.y + (radius + 3 * h / 2) * sn};
      break;
    case 1:
      figure.TextAnchor = {v.X + (radius + w / 2) * c, v.y + (radius + h / 2) * sn};
      break;
    case 2:
      figure.TextAnchor = {v.X + (radius + h / 2 - w) * c, v.y + (radius - h / 2) * sn};
      break;
    default:
      break;
  }
  // Each piece keeps at least two points, its last two along the arc.
  const int64_t k1 = std::max<int64_t>(1, CheckedInt32(std::nearbyint((tA - a1) / kArcStep - 0.5)));
  const int64_t k2 = std::max<int64_t>(1, CheckedInt32(std::nearbyint((a2 - tB) / kArcStep - 0.5)));
  CheckedInt16(k1 + k2);
  for (int64_t i = 0; i < k1; ++i) figure.Arc1.push_back(Along(v, radius, tA - i * kArcStep));
  figure.Arc1.push_back(figure.Extension1[0]);
  for (int64_t i = 0; i < k2; ++i) figure.Arc2.push_back(Along(v, radius, tB + i * kArcStep));
  figure.Arc2.push_back(figure.Extension2[0]);
  const double s = 0.75 * figure.Font.Size * kUnitsPerPoint / space.ScaleX / z;
  auto endDirection = [](const std::vector<PLPoint2D>& piece) {
    const PLPoint2D& last = piece[piece.size() - 1];
    const PLPoint2D& before = piece[piece.size() - 2];
    return ArcTan2(before.y - last.y, before.X - last.X);
  };
  figure.Symbol1 = BuildDimensionSymbol(e.SymbolIndex, figure.Extension1[0], s, endDirection(figure.Arc1));
  figure.Symbol2 = BuildDimensionSymbol(e.SymbolIndex, figure.Extension2[0], s, endDirection(figure.Arc2));
  if (frame.Target == kTargetMetafile) figure.Font.Size = RoundFontSize(figure.Font.Size / z);
  return figure;
}

}  // namespace varnel
