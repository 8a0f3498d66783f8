#include "viewer/modDrawSpace.h"

#include <algorithm>
#include <cmath>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modMisc.h"

namespace varnel {
namespace {

constexpr double kPi = 3.14159265358979;

struct Box {
  double Left = 0, Bottom = 0, Right = 0, Top = 0;
};

PLPage& PageOf(PLDocument& document, int32_t pageIndex) {
  if (pageIndex < 0 || pageIndex >= document.PageCount ||
      pageIndex >= static_cast<int32_t>(document.Pages.size()))
    RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
  return document.Pages[pageIndex];
}

// The draw space, or null when the index lies beyond the last one (the
// appends that return silently then).
PLDrawSpace* FindDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex) {
  PLPage& page = PageOf(document, pageIndex);
  if (drawSpaceIndex > page.DrawSpaceCount - 1) return nullptr;
  if (drawSpaceIndex < 0) RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
  return &page.DrawSpaces[drawSpaceIndex];
}

PLDrawSpace& DrawSpaceAt(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex) {
  PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
  if (space == nullptr) RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
  return *space;
}

int32_t EntityCount(const PLDrawSpace& s) {
  return s.LineCount + s.TextCount + s.CircleCount + s.ArcCount + s.PolylineCount + s.BezierCount +
         s.TextLeaderCount + s.DimAngularCount + s.DimensionCount;
}

void GrowExtents(PLDrawSpace& space, const Box& box) {
  if (EntityCount(space) == 1) {
    space.WorldMinX = box.Left;
    space.WorldMaxX = box.Right;
    space.WorldMinY = box.Bottom;
    space.WorldMaxY = box.Top;
  }
  if (box.Right > space.WorldMaxX) space.WorldMaxX = box.Right;
  if (box.Left < space.WorldMinX) space.WorldMinX = box.Left;
  if (box.Top > space.WorldMaxY) space.WorldMaxY = box.Top;
  if (box.Bottom < space.WorldMinY) space.WorldMinY = box.Bottom;
}

Box BoxOfPoints(std::initializer_list<PLPoint2D> points) {
  Box box{points.begin()->X, points.begin()->y, points.begin()->X, points.begin()->y};
  for (const PLPoint2D& p : points) {
    box.Left = std::min(box.Left, p.X);
    box.Right = std::max(box.Right, p.X);
    box.Bottom = std::min(box.Bottom, p.y);
    box.Top = std::max(box.Top, p.y);
  }
  return box;
}

// The box of a list of points; the loop counts in 16 bits, so a list past
// 32768 points raises the overflow once the entity is stored.
Box BoxOfPointList(const std::vector<PLPoint2D>& points, int32_t pointCount) {
  Box box;
  CheckSixteenBitPointCount(pointCount);
  for (int32_t i = 0; i < pointCount; ++i) {
    const PLPoint2D& p = points.at(static_cast<size_t>(i));
    if (i == 0) box = {p.X, p.y, p.X, p.y};
    box.Left = std::min(box.Left, p.X);
    box.Right = std::max(box.Right, p.X);
    box.Bottom = std::min(box.Bottom, p.y);
    box.Top = std::max(box.Top, p.y);
  }
  return box;
}

// 1/100 mm per unit for a text box; 0 for a unit that has none.
double TextBoxUnitFactor(int16_t unit) {
  switch (unit) {
    case idPLUnitsMillimeter:
      return 100;
    case idPLUnitsCentimeter:
      return 1000;
    case idPLUnitsMeter:
      return 1000.0 * 100;
    case idPLUnitsTwip:
      return 2540.0 / 1440;
    case idPLUnitsInch:
      return 2540;
    case idPLUnitsFoot:
      return 2540.0 * 12;
    default:
      return 0;
  }
}

// The box of a text at its anchor; a unit without a factor raises the
// division error.
Box TextBox(const PLDrawSpace& space, double x, double y, const std::string& text, PLFontGroup font,
            int16_t justify, int16_t alignment, double pad) {
  const double f = TextBoxUnitFactor(space.UnitsIndex);
  const double h = CheckedDivide(font.Size * 2540 / 72, f);
  const double w = GetUserScaleTextWidthFromPrinter(text, font, space.UnitsIndex) + pad * h;
  Box box;
  switch (justify) {
    case idPLTextJustifyLeft:
      box.Left = x;
      box.Right = x + w;
      break;
    case idPLTextJustifyCenter:
      box.Left = x - w / 2;
      box.Right = x + w / 2;
      break;
    case idPLTextJustifyRight:
      box.Left = x - w;
      box.Right = x;
      break;
    default:
      break;
  }
  switch (alignment) {
    case idPLTextAlignmentTop:
      box.Top = y;
      box.Bottom = y - h;
      break;
    case idPLTextAlignmentMiddle:
      box.Top = y + h / 2;
      box.Bottom = y - h / 2;
      break;
    case idPLTextAlignmentBottom:
      box.Top = y + h;
      box.Bottom = y;
      break;
    default:
      break;
  }
  return box;
}

double StoredThickness(double thickness) { return thickness > 0 ? thickness : 1; }

void LogRefusedText(EntityErrorLog& log, const char* kind, double x, double y,
                    const std::string& text) {
  ++log.Count;
  log.Text += std::string(" -") + kind + " Error " + IntText(log.Count) +
              " - Uninitialized font at [" + FormatGeneral(x) + ", " + FormatGeneral(y) + "][\"" +
              text + "\"]\r\n";
}

double AngleOf(double x, double y) {
  double angle = ArcTan2(y, x);
  while (angle < 0) angle += 2 * kPi;
  return angle;
}

}  // namespace

void SetDrawSpaceBlockSize(const PLPage& page, PLDrawSpace& space) {
  const auto column = [&](int32_t i) -> const PLColumn& {
    if (i < 0 || i >= static_cast<int32_t>(page.Columns.size()))
      RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
    return page.Columns[i];
  };
  const auto row = [&](int32_t i) -> const PLRow& {
    if (i < 0 || i >= static_cast<int32_t>(page.Rows.size()))
      RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
    return page.Rows[i];
  };
  const PLColumn& endColumn = column(space.EndColumnIndex);
  const PLRow& endRow = row(space.EndRowIndex);
  space.Width = endColumn.X + endColumn.Width - column(space.StartColumnIndex).X;
  space.Height = endRow.Y + endRow.Height - row(space.StartRowIndex).Y;
}

int32_t AddDrawSpaceToPage(PLDocument& document, int32_t pageIndex, int32_t startRowIndex,
                           int32_t startColumnIndex, int32_t endRowIndex, int32_t endColumnIndex,
                           int16_t fitOrScale, double scale, double scaleMarginPercent,
                           int16_t unitsIndex, double originX, double originY,
                           int16_t originGiven) {
  int32_t index = 0;
  LibraryTrap("adding draw space entity to page at start row: " + IntText(startRowIndex) +
              ", start column: " + IntText(startColumnIndex) +
              ", end row: " + IntText(endRowIndex) + ", end column: " + IntText(endColumnIndex))
      .Run([&] {
        PLPage& page = PageOf(document, pageIndex);
        ++page.DrawSpaceCount;
        page.DrawSpaces.resize(page.DrawSpaceCount);
        index = page.DrawSpaceCount - 1;
        PLDrawSpace& space = page.DrawSpaces[index];
        space.StartRowIndex = startRowIndex;
        space.StartColumnIndex = startColumnIndex;
        space.EndRowIndex = endRowIndex;
        space.EndColumnIndex = endColumnIndex;
        space.FitOrScale = fitOrScale;
        space.Scale = space.ScaleX = space.ScaleY = scale;
        space.ScaleMarginPercent = scaleMarginPercent;
        space.UnitsIndex = unitsIndex;
        space.OriginGiven = originGiven;
        if (originGiven == kTrue) {
          space.OriginX = originX;
          space.OriginY = originY;
        }
        SetDrawSpaceBlockSize(page, space);
      });
  return index;
}

void AddLineToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                        PLPoint2D point1, PLPoint2D point2, double thickness, int32_t lineStyle,
                        int32_t lineColor) {
  LibraryTrap("adding world line to drawspace").Run([&] {
    PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
    if (space == nullptr) return;
    space->Lines.push_back(
        {point1.X, point1.y, point2.X, point2.y, StoredThickness(thickness), lineStyle, lineColor});
    space->LineCount = static_cast<int32_t>(space->Lines.size());
    GrowExtents(*space, BoxOfPoints({point1, point2}));
  });
}

void AddPolylineToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                            const std::vector<PLPoint2D>& points, int32_t pointCount,
                            double thickness, int32_t lineStyle, int32_t lineColor) {
  LibraryTrap("adding world polyline to drawspace").Run([&] {
    PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
    if (space == nullptr) return;
    PLDrawSpacePolyline polyline;
    polyline.Points = points;
    polyline.PointCount = pointCount;
    polyline.Thickness = StoredThickness(thickness);
    polyline.LineStyle = lineStyle;
    polyline.LineColor = lineColor;
    space->Polylines.push_back(std::move(polyline));
    space->PolylineCount = static_cast<int32_t>(space->Polylines.size());
    GrowExtents(*space, BoxOfPointList(points, pointCount));
  });
}

void AddBezierToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                          const std::vector<PLPoint2D>& points, int32_t pointCount,
                          int32_t startOffset, double thickness, int32_t lineStyle,
                          int32_t lineColor) {
  LibraryTrap("adding world bezier to drawspace").Run([&] {
    PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
    if (space == nullptr) return;
    PLDrawSpaceBezier bezier;
    bezier.Points = points;
    bezier.PointCount = pointCount;
    bezier.StartOffset = startOffset;
    bezier.Thickness = StoredThickness(thickness);
    bezier.LineStyle = lineStyle;
    bezier.LineColor = lineColor;
    space->Beziers.push_back(std::move(bezier));
    space->BezierCount = static_cast<int32_t>(space->Beziers.size());
    GrowExtents(*space, BoxOfPointList(points, pointCount));
  });
}

void AddTextToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex, double x,
                        double y, const std::string& text, const PLFontGroup& font,
                        int32_t textColor, int16_t horizontalJustify, int16_t verticalAlignment,
                        double padByTextHeightMultiplier) {
  if (font.Size == 0) {
    LogRefusedText(ViewerState().DrawSpaceTextErrors, "DrawText", x, y, text);
    return;
  }
  ErrorTrap trap = LibraryTrap("adding world text to drawspace");
  PLDrawSpace* space = nullptr;
  if (!trap.Run([&] {
        space = &DrawSpaceAt(document, pageIndex, drawSpaceIndex);
        space->Texts.push_back({x, y, text, font, horizontalJustify, verticalAlignment,
                                padByTextHeightMultiplier, textColor});
        space->TextCount = static_cast<int32_t>(space->Texts.size());
      }))
    return;
  trap.Run([&] {
    GrowExtents(*space, TextBox(*space, x, y, text, font, horizontalJustify, verticalAlignment,
                                padByTextHeightMultiplier));
  });
}

void AddTextLeaderToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                              PLPoint2D textPoint, const std::string& text, const PLFontGroup& font,
                              PLPoint2D leaderPoint, int32_t textColor, int32_t leaderColor,
                              int16_t horizontalJustify, int16_t verticalAlignment,
                              double padByTextHeightMultiplier) {
  if (font.Size == 0) {
    LogRefusedText(ViewerState().TextLeaderErrors, "DrawTextLeader", textPoint.X, textPoint.y,
                   text);
    return;
  }
  ErrorTrap trap = LibraryTrap("adding world text to drawspace");
  PLDrawSpace* space = nullptr;
  if (!trap.Run([&] {
        space = &DrawSpaceAt(document, pageIndex, drawSpaceIndex);
        PLDrawSpaceTextLeader leader;
        leader.TextX = textPoint.X;
        leader.TextY = textPoint.y;
        leader.Text = text;
        leader.Font = font;
        leader.HorizontalJustify = horizontalJustify;
        leader.VerticalAlignment = verticalAlignment;
        leader.PadByTextHeightMultiplier = padByTextHeightMultiplier;
        leader.LeaderX = leaderPoint.X;
        leader.LeaderY = leaderPoint.y;
        leader.TextColor = textColor;
        leader.LeaderColor = leaderColor;
        space->TextLeaders.push_back(std::move(leader));
        space->TextLeaderCount = static_cast<int32_t>(space->TextLeaders.size());
      }))
    return;
  trap.Run([&] {
    Box box = TextBox(*space, textPoint.X, textPoint.y, text, font, horizontalJustify,
                      verticalAlignment, padByTextHeightMultiplier);
    box.Left = std::min(box.Left, leaderPoint.X);
    box.Right = std::max(box.Right, leaderPoint.X);
    box.Bottom = std::min(box.Bottom, leaderPoint.y);
    box.Top = std::max(box.Top, leaderPoint.y);
    GrowExtents(*space, box);
  });
}

void AddCircleToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                          PLPoint2D center, PLPoint2D radiusPoint, double thickness,
                          int32_t lineStyle, int32_t lineColor) {
  PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
  if (space == nullptr) return;
  const double r =
      std::sqrt(std::pow(radiusPoint.X - center.X, 2) + std::pow(radiusPoint.y - center.y, 2));
  if (!(r > 0)) return;
  space->Circles.push_back({center.X, center.y, radiusPoint.X, radiusPoint.y, r,
                            StoredThickness(thickness), lineStyle, lineColor});
  space->CircleCount = static_cast<int32_t>(space->Circles.size());
  GrowExtents(*space, {center.X - r, center.y - r, center.X + r, center.y + r});
}

void Add3PointArcToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                             PLPoint2D p0, PLPoint2D p1, PLPoint2D p2, double thickness,
                             int32_t lineStyle, int32_t lineColor) {
  PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
  if (space == nullptr) return;
  const double x0 = p0.X, y0 = p0.y, x1 = p1.X, y1 = p1.y, x2 = p2.X, y2 = p2.y;
  const auto invalid = [] { ShowMessage("", "Invalid arc. Divide by 0 error."); };
  const double d = x0 * (y1 - y2) + x1 * (y2 - y0) + x2 * (y0 - y1);
  if (d == 0) return invalid();
  const double cx = (x0 * x0 * (y1 - y2) + x1 * x1 * (y2 - y0) + x2 * x2 * (y0 - y1) -
                     (y0 - y1) * (y1 - y2) * (y2 - y0)) /
                    d / 2;
  const double dPrime = y0 * (x1 - x2) + y1 * (x2 - x0) + y2 * (x0 - x1);
  if (dPrime == 0) return invalid();
  const double cy = (y0 * y0 * (x1 - x2) + y1 * y1 * (x2 - x0) + y2 * y2 * (x0 - x1) -
                     (x0 - x1) * (x1 - x2) * (x2 - x0)) /
                    dPrime / 2;
  const double r = std::sqrt((x0 - cx) * (x0 - cx) + (y0 - cy) * (y0 - cy));
  if (!(r > 0)) return;
  double a0 = AngleOf(x0 - cx, y0 - cy);
  const double a1 = AngleOf(x1 - cx, y1 - cy);
  double a2 = AngleOf(x2 - cx, y2 - cy);
  if (a0 > a2) std::swap(a0, a2);
  space->Arcs.push_back({x0, y0, x1, y1, x2, y2, r, cx, cy, a0, a1, a2, StoredThickness(thickness),
                         lineStyle, lineColor});
  space->ArcCount = static_cast<int32_t>(space->Arcs.size());
  GrowExtents(*space, BoxOfPoints({p0, p1, p2}));
}

void AddDimensionToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                             PLPoint2D ray1, PLPoint2D ray2, PLPoint2D dimPoint,
                             const PLFontGroup& font, int16_t textHorzJustification,
                             int16_t textVertAlignment, int32_t symbolIndex, int32_t dimColor,
                             int32_t textColor, const std::string& format) {
  PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
  if (space == nullptr) return;
  space->Dimensions.push_back({ray1.X, ray1.y, ray2.X, ray2.y, dimPoint.X, dimPoint.y, font,
                               textHorzJustification, textVertAlignment, textColor, dimColor,
                               symbolIndex, format});
  space->DimensionCount = static_cast<int32_t>(space->Dimensions.size());
  GrowExtents(*space, BoxOfPoints({ray1, ray2, dimPoint}));
}

void AddDimAngularToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                              PLPoint2D p0, PLPoint2D p1, PLPoint2D p2, PLPoint2D p3,
                              const PLFontGroup& font, int16_t textHorzJustification,
                              int16_t textVertAlignment, int32_t symbolIndex, int32_t dimColor,
                              int32_t textColor, const std::string& format) {
  PLDrawSpace* space = FindDrawSpace(document, pageIndex, drawSpaceIndex);
  if (space == nullptr) return;
  space->DimAngulars.push_back({p0.X, p0.y, p1.X, p1.y, p2.X, p2.y, p3.X, p3.y, font,
                                textHorzJustification, textVertAlignment, textColor, dimColor,
                                symbolIndex, format});
  space->DimAngularCount = static_cast<int32_t>(space->DimAngulars.size());
  GrowExtents(*space, BoxOfPoints({p0, p1, p2, p3}));
}

void GetWorldDrawSpaceExtents(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                              double& minX, double& minY, double& maxX, double& maxY) {
  LibraryTrap("getting world drawspace extents").Run([&] {
    const PLDrawSpace& space = DrawSpaceAt(document, pageIndex, drawSpaceIndex);
    minX = space.WorldMinX;
    minY = space.WorldMinY;
    maxX = space.WorldMaxX;
    maxY = space.WorldMaxY;
  });
}

double GetTextWidthFromDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                                 PLViewSurfaces& surfaces, const std::string& text,
                                 PLFontGroup& font, double padByTextHeightMultiplier) {
  const PLDrawSpace& space = DrawSpaceAt(document, pageIndex, drawSpaceIndex);
  const double pad = padByTextHeightMultiplier * font.Size * 2540 / 72;
  const double measured = GetDisplayTextWidth(document, surfaces, text, font, kTargetPreview, 0);
  // Twips have a factor for text boxes but not here: the width stays in 1/100 mm.
  const double f = space.UnitsIndex == idPLUnitsTwip ? 0 : TextBoxUnitFactor(space.UnitsIndex);
  return f == 0 ? pad + measured : (pad + measured) / f;
}

double GetDrawSpaceUnitFactor(int16_t unitsIndex) {
  const UnitFactors& units = Units();
  switch (unitsIndex) {
    case idPLUnitsFoot:
      return units.UnitsPerInch * 12;
    case idPLUnitsInch:
      return units.UnitsPerInch;
    case idPLUnitsMillimeter:
      return units.UnitsPerMillimeter;
    case idPLUnitsCentimeter:
      return units.UnitsPerCentimeter;
    case idPLUnitsMeter:
      return units.UnitsPerCentimeter * 100;
    default:
      ShowMessage("", "Drawspace units is index invalid. Assuming units are in inches.");
      return units.UnitsPerInch;
  }
}

void FitDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex, double m) {
  ErrorTrap trap = LibraryTrap("fitting draw space entity to page");
  PLDrawSpace* s = nullptr;
  if (!trap.Run([&] { s = FindDrawSpace(document, pageIndex, drawSpaceIndex); }) || s == nullptr)
    return;
  double offX = 0;
  double offY = 0;
  trap.Run([&] {
    s->WorldWidth = std::abs(s->WorldMaxX - s->WorldMinX);
    s->WorldHeight = std::abs(s->WorldMaxY - s->WorldMinY);
    s->OriginX = -s->WorldMinX;
    s->OriginY = -s->WorldMinY;
    s->Width = s->Width - 2 * m * s->Width;
    s->Height = s->Height - 2 * m * s->Height;
    offX = m * s->Width;
    offY = -m * s->Height;
    if (s->WorldWidth == 0) s->WorldWidth = s->Width;
    if (s->WorldHeight == 0) s->WorldHeight = s->Height;
  }) &&
      trap.Run([&] {
        // A block without width or height over a drawing without one is 0 / 0.
        s->ScaleX = CheckedFinite(CheckedDivide(s->Width, s->WorldWidth));
        s->ScaleY = CheckedFinite(CheckedDivide(s->Height, s->WorldHeight));
      }) &&
      trap.Run([&] {
        if (s->ScaleX < s->ScaleY) {
          s->ScaleY = s->ScaleX;
          offY += (s->Height - s->ScaleY * s->WorldHeight) / 2;
        } else {
          s->ScaleX = s->ScaleY;
          offX += (s->Width - s->ScaleX * s->WorldWidth) / 2;
        }
        s->OffsetX = CheckedFinite(s->ScaleX * s->OriginX + offX);
        s->OffsetY = CheckedFinite(s->ScaleY * s->OriginY + offY);
      });
}

void ScaleDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                    double scaleFactor) {
  ErrorTrap trap = LibraryTrap("scaling draw space entity to page");
  PLDrawSpace* s = nullptr;
  PLPage* page = nullptr;
  if (!trap.Run([&] {
        page = &PageOf(document, pageIndex);
        s = FindDrawSpace(document, pageIndex, drawSpaceIndex);
      }) ||
      s == nullptr)
    return;
  trap.Run([&] {
    const double f = GetDrawSpaceUnitFactor(s->UnitsIndex);
    s->WorldWidth = s->WorldMaxX - s->WorldMinX;
    s->WorldHeight = s->WorldMaxY - s->WorldMinY;
    if (s->OriginGiven == 0) {
      s->OriginX = -s->WorldMinX;
      s->OriginY = -s->WorldMinY;
    }
    s->ScaleX = s->ScaleY = CheckedFinite(scaleFactor * f);
    const double offY = (s->Height - s->ScaleY * s->WorldHeight) / 2;
    const double offX = (s->Width - s->ScaleX * s->WorldWidth) / 2;
    s->OffsetX = CheckedFinite(s->ScaleX * s->OriginX + offX);
    s->OffsetY = CheckedFinite(s->ScaleY * s->OriginY + offY);
  }) &&
      trap.Run([&] { SetDrawSpaceBlockSize(*page, *s); });
}

}  // namespace varnel
