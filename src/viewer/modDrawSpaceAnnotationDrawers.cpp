// The drawers of draw-space texts, text leaders and dimensions.
#include <cmath>
#include <utility>
#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "viewer/DrawSpaceAnnotations.h"
#include "viewer/DrawSpaceFrame.h"
#include "viewer/DrawSpaceTexts.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modDXF.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modDrawSpaceDrawers.h"
#include "viewer/modMisc.h"
#include "viewer/modPDF.h"

namespace varnel {
namespace {

const std::string kDrawSpaceLayer = "DRAWSPACE";

using Segment = std::pair<PLPoint2D, PLPoint2D>;

void AddSegments(std::vector<Segment>& segments, const std::vector<PLPoint2D>& points) {
  for (size_t i = 0; i + 1 < points.size(); ++i) segments.push_back({points[i], points[i + 1]});
}

// Segments of symbol outlines, alternately; an empty outline is the
// subscript error.
void AddSymbolSegments(std::vector<Segment>& segments, const std::vector<PLPoint2D>& outline1,
                       const std::vector<PLPoint2D>& outline2) {
  if (outline1.empty() || outline2.empty()) RaiseError(kErrSubscriptOutOfRange, "Dimension symbol");
  for (size_t k = 0; k + 1 < outline1.size(); ++k) {
    segments.push_back({outline1[k], outline1[k + 1]});
    segments.push_back({outline2[k], outline2[k + 1]});
  }
}

// World segments drawn solid at the nominal thickness 1 (not for DXF); PDF
// operators go to `pdf`.
void StrokeWorldSegments(const DrawSpaceFrame& frame, PLViewSurfaces& surfaces,
                         const std::vector<Segment>& segments, int32_t color, std::string& pdf) {
  if (frame.Target == kTargetPDF) {
    for (const Segment& s : segments) {
      const PLPoint2D a = TargetPoint(frame, s.first.X, s.first.y);
      const PLPoint2D b = TargetPoint(frame, s.second.X, s.second.y);
      int16_t cap = 0;
      WriteLineToPDFStream(pdf, a.X, a.y, b.X, b.y, 0.75, color, cap);
    }
    return;
  }
  EntityPen pen(frame, surfaces, 1, color);
  for (const Segment& s : segments) {
    const std::vector<PLPoint2D> points{TargetPoint(frame, s.first.X, s.first.y),
                                        TargetPoint(frame, s.second.X, s.second.y)};
    pen.Stroke(points, 2, plidsolid, false);
  }
}

std::vector<PLPoint2D> ToDxf(const DrawSpaceFrame& frame, const std::vector<PLPoint2D>& world) {
  std::vector<PLPoint2D> mapped;
  for (const PLPoint2D& p : world) mapped.push_back(TargetPoint(frame, p.X, p.y));
  return mapped;
}

// The DXF baseline drop of a text: H for top (and any other value), H/2 for
// middle, 0 for bottom.
double DxfDrop(int16_t align, double height) {
  if (align == 1) return height / 2;
  if (align == 2) return 0;
  return height;
}

// Annotations of one dimension are drawn text first on the preview, printer
// and PDF, lines first on the metafile.
void DrawAnnotation(PLDocument& document, PLViewSurfaces& surfaces, const DrawSpaceFrame& frame,
                    const std::vector<Segment>& lines, const std::vector<PLPoint2D>& symbol1,
                    const std::vector<PLPoint2D>& symbol2, const PLPoint2D& anchor,
                    const std::string& text, PLFontGroup& font, int32_t textColor,
                    int32_t dimColor) {
  std::string pdf;
  const PLPoint2D topLeft = PagePoint(frame, anchor.X, anchor.y);
  std::vector<Segment> symbols;
  if (frame.Target == kTargetMetafile) {
    StrokeWorldSegments(frame, surfaces, lines, dimColor, pdf);
    AddSymbolSegments(symbols, symbol1, symbol2);
    StrokeWorldSegments(frame, surfaces, symbols, dimColor, pdf);
    DrawPageText(document, surfaces, frame, topLeft, text, font, textColor, pdf);
    return;
  }
  DrawPageText(document, surfaces, frame, topLeft, text, font, textColor, pdf);
  StrokeWorldSegments(frame, surfaces, lines, dimColor, pdf);
  AddSymbolSegments(symbols, symbol1, symbol2);
  StrokeWorldSegments(frame, surfaces, symbols, dimColor, pdf);
  if (frame.Target == kTargetPDF) PdfContentStream(frame.PageIndex) += pdf;
}

}  // namespace

void DrawDrawSpaceTexts(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                        int16_t target) {
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    const PLDrawSpace& space = *frame.Space;
    for (int32_t i = 0; i < space.TextCount; ++i) {
      const PLDrawSpaceText& t = space.Texts.at(i);
      PlacedDrawSpaceText placed =
          PlaceDrawSpaceText(document, surfaces, frame, t.Text, t.Font, t.HorizontalJustify,
                             t.VerticalAlignment, t.PadByTextHeightMultiplier);
      if (!placed.Drawable) continue;
      if (target == kTargetDXF) {
        const double k = frame.DxfFactor;
        const double h = placed.Height;
        const double x = (frame.Left + space.ScaleX * t.X + placed.OffsetX + Single(0.1 * h)) * k;
        const double y =
            (frame.Top - DxfDrop(t.VerticalAlignment, h) + space.ScaleY * t.Y + Single(0.2 * h)) * k;
        const double w = GetDisplayTextWidth(document, surfaces, t.Text, placed.Font, kTargetDXF, kFalse) * k;
        WriteDXFText(kDrawSpaceLayer, static_cast<float>(x), static_cast<float>(y),
                     GetFontIndexFromName(t.Font.Name), static_cast<float>(0.53 * h * k), t.Text,
                     static_cast<float>(0.7 * w), t.TextColor);
        continue;
      }
      const PLPoint2D anchor = PagePoint(frame, t.X, t.Y);
      std::string pdf;
      DrawPageText(document, surfaces, frame, {anchor.X + placed.OffsetX, anchor.y - placed.OffsetY},
                   t.Text, placed.Font, t.TextColor, pdf);
      if (target == kTargetPDF) PdfContentStream(pageIndex) += pdf;
    }
  });
}

void DrawDrawSpaceTextLeaders(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                              int16_t target) {
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    const PLDrawSpace& space = *frame.Space;
    for (int32_t i = 0; i < space.TextLeaderCount; ++i) {
      const PLDrawSpaceTextLeader& e = space.TextLeaders.at(i);
      PlacedDrawSpaceText placed =
          PlaceDrawSpaceText(document, surfaces, frame, e.Text, e.Font, e.HorizontalJustify,
                             e.VerticalAlignment, e.PadByTextHeightMultiplier, true);
      if (!placed.Drawable) continue;
      const double pad = placed.Pad;
      const double w = placed.Width;
      const double h = placed.Height;
      double ax = 0;
      if (e.TextX != e.LeaderX) {
        const bool textRight = e.TextX > e.LeaderX;
        switch (e.HorizontalJustify) {
          case 0:
            ax = textRight ? 0 : -2 * pad - w;
            break;
          case 1:
            ax = textRight ? w / 2 + pad : -pad - w / 2;
            break;
          case 2:
            ax = textRight ? 2 * pad + w : 0;
            break;
          default:
            break;
        }
      }
      double ay = 0;
      if (e.VerticalAlignment == 0) ay = h + pad / 2;
      if (e.VerticalAlignment == 2) ay = -h - pad / 2;
      const double z = target == kTargetMetafile ? 1 : frame.Zoom;
      ax /= z;
      ay /= z;
      const PLPoint2D anchor = PagePoint(frame, e.TextX, e.TextY);
      const PLPoint2D attach{anchor.X - ax, anchor.y + ay};
      const PLPoint2D tip = PagePoint(frame, e.LeaderX, e.LeaderY);
      const double a = ArcTan2(tip.y - attach.y, tip.X - attach.X);
      const double arrow = 0.75 * h / space.ScaleX / z;
      const PLPoint2D wing1{e.LeaderX - arrow * std::cos(a + kPi / 10),
                            e.LeaderY + arrow * std::sin(a + kPi / 10)};
      const PLPoint2D wing2{e.LeaderX - arrow * std::cos(a - kPi / 10),
                            e.LeaderY + arrow * std::sin(a - kPi / 10)};
      if (target == kTargetDXF) {
        const double k = frame.DxfFactor;
        const double x = (frame.Left + space.ScaleX * e.TextX + placed.OffsetX) * k;
        const double y = (frame.Top - DxfDrop(e.VerticalAlignment, h) + space.ScaleY * e.TextY +
                          Single(0.125 * h)) * k;
        const double w7 = GetDisplayTextWidth(document, surfaces, e.Text, placed.Font, kTargetDXF, kFalse) * k;
        WriteDXFText(kDrawSpaceLayer, static_cast<float>(x), static_cast<float>(y),
                     GetFontIndexFromName(e.Font.Name), static_cast<float>(0.75 * h * k), e.Text,
                     static_cast<float>(w7), e.TextColor);
        const PLPoint2D dxfAttach{Single((frame.Left + space.ScaleX * e.TextX - ax) * k),
                                  Single((frame.Top + space.ScaleY * e.TextY - ay) * k)};
        const PLPoint2D dxfTip = TargetPoint(frame, e.LeaderX, e.LeaderY);
        for (const PLPoint2D& from : {dxfAttach, TargetPoint(frame, wing1.X, wing1.y),
                                      TargetPoint(frame, wing2.X, wing2.y)})
          WriteDXFLine(kDrawSpaceLayer, static_cast<float>(from.X), static_cast<float>(from.y),
                       static_cast<float>(dxfTip.X), static_cast<float>(dxfTip.y), 1, 0,
                       e.LeaderColor);
        continue;
      }
      std::string pdf;
      DrawPageText(document, surfaces, frame, {anchor.X + placed.OffsetX, anchor.y - placed.OffsetY},
                   e.Text, placed.Font, e.TextColor, pdf);
      const PLPoint2D tipTarget = PageToTarget(frame, tip);
      const std::vector<PLPoint2D> froms{PageToTarget(frame, attach),
                                         TargetPoint(frame, wing1.X, wing1.y),
                                         TargetPoint(frame, wing2.X, wing2.y)};
      if (target == kTargetPDF) {
        for (const PLPoint2D& from : froms) {
          int16_t cap = 0;
          WriteLineToPDFStream(pdf, from.X, from.y, tipTarget.X, tipTarget.y, 0.75, e.LeaderColor, cap);
        }
        PdfContentStream(pageIndex) += pdf;
        continue;
      }
      EntityPen pen(frame, surfaces, 1, e.LeaderColor);
      for (const PLPoint2D& from : froms) pen.Stroke({from, tipTarget}, 2, plidsolid, false);
    }
  });
}

void DrawDrawSpaceDimensions(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                             int16_t target) {
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    const int32_t count = frame.Space->DimensionCount;
    for (int32_t i = 0; i < count; ++i) {
      const PLDrawSpaceDimension& e = frame.Space->Dimensions.at(i);
      LinearDimensionFigure figure = BuildLinearDimension(document, surfaces, frame, e);
      if (target == kTargetDXF) {
        const double k = frame.DxfFactor;
        std::vector<PLPoint2D> world{figure.Extension1[0], figure.Extension1[2],
                                     figure.Extension2[0], figure.Extension2[2],
                                     figure.Half1[0],      figure.Half1[1],
                                     figure.Half2[0],      figure.Half2[1]};
        for (const auto* symbol : {&figure.Symbol1, &figure.Symbol2}) {
          for (const PLPoint2D& p : *symbol) world.push_back(p);
          world.push_back(symbol->at(0));
        }
        std::vector<PLPoint2D> points = ToDxf(frame, world);
        PLPoint2D anchor = TargetPoint(frame, figure.TextAnchor.X, figure.TextAnchor.y);
        anchor.y -= Single(0.75 * figure.Font.Size * kUnitsPerPoint * k);
        points.push_back(anchor);
        const double value = std::hypot(points[6].X - points[4].X, points[6].y - points[4].y);
        WriteDXFLinearDimension(kDrawSpaceLayer, points, FormatNumber(value, e.Format));
        continue;
      }
      if (!IsDrawSpaceTarget(target)) continue;
      std::vector<Segment> lines;
      for (size_t k = 0; k < 2; ++k) {
        lines.push_back({figure.Extension1[k], figure.Extension1[k + 1]});
        lines.push_back({figure.Extension2[k], figure.Extension2[k + 1]});
      }
      AddSegments(lines, figure.Half1);
      AddSegments(lines, figure.Half2);
      DrawAnnotation(document, surfaces, frame, lines, figure.Symbol1, figure.Symbol2,
                     figure.TextAnchor, figure.Text, figure.Font, e.TextColor, e.DimColor);
    }
  });
}

void DrawDrawSpaceAngularDimensions(PLDocument& document, PLViewSurfaces& surfaces,
                                    int32_t pageIndex, int16_t target) {
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    const int32_t count = frame.Space->DimAngularCount;
    for (int32_t i = 0; i < count; ++i) {
      const PLDrawSpaceDimAngular& e = frame.Space->DimAngulars.at(i);
      AngularDimensionFigure figure = BuildAngularDimension(document, surfaces, frame, e);
      if (target == kTargetDXF) {
        if (figure.Symbol1.empty() || figure.Symbol2.empty())
          RaiseError(kErrSubscriptOutOfRange, "Dimension symbol");
        const double k = frame.DxfFactor;
        std::vector<PLPoint2D> points =
            ToDxf(frame, {figure.Extension1[0], figure.Extension1[1], figure.Extension2[0],
                          figure.Extension2[1], figure.Extension1[1], figure.Extension2[1],
                          figure.Vertex, figure.TextAnchor, figure.ArcMiddle});
        points[7].y -= Single(0.75 * figure.Font.Size * kUnitsPerPoint * k);
        points.resize(17, PLPoint2D{0, 0});
        WriteDXFAngularDimension(kDrawSpaceLayer, points, ToDxf(frame, figure.Arc1),
                                 ToDxf(frame, figure.Arc2), ToDxf(frame, figure.Symbol1),
                                 ToDxf(frame, figure.Symbol2), figure.Text);
        continue;
      }
      std::vector<Segment> lines{{figure.Extension1[0], figure.Extension1[1]},
                                 {figure.Extension2[0], figure.Extension2[1]}};
      AddSegments(lines, figure.Arc1);
      AddSegments(lines, figure.Arc2);
      DrawAnnotation(document, surfaces, frame, lines, figure.Symbol1, figure.Symbol2,
                     figure.TextAnchor, figure.Text, figure.Font, e.TextColor, e.DimColor);
    }
  });
}

}  // namespace varnel
