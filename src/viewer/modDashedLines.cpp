#include "viewer/modDashedLines.h"

#include <cmath>

#include "core/VbError.h"
#include "viewer/DrawingSurface.h"
#include "viewer/MetafileRecorder.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modPDF.h"

namespace varnel {
namespace {

// Length of piece k in base units, and whether it is drawn.
bool PieceOf(int16_t lineStyle, int32_t k, double& units) {
  switch (lineStyle) {
    case 1:
      units = k % 2 == 0 ? 1 : 6;
      return k % 2 != 0;
    case 2:
      units = k % 2 == 0 ? 1 : 2;
      return k % 2 != 0;
    default: {
      const int32_t phase = k % 4;
      units = phase == 1 ? 6 : phase == 3 ? 2 : 1;
      return phase % 2 != 0;
    }
  }
}

}  // namespace

void WalkDashPattern(const std::vector<PLPoint2D>& points, int32_t pointCount, double unit,
                     int16_t lineStyle, const DashPieceSink& drawPiece) {
  if (pointCount < 2 || lineStyle < 1 || lineStyle > 3) return;
  const int16_t last = CheckedInt16(static_cast<int64_t>(pointCount) - 2);
  PLPoint2D s = points.at(0);
  int32_t k = 0;
  double remaining = 0;
  bool drawn = false;
  for (int32_t i = 0; i <= last; ++i) {
    const PLPoint2D& p = points.at(i + 1);
    for (;;) {
      const double dx = p.X - s.X;
      const double dy = p.y - s.y;
      const double length = std::sqrt(dx * dx + dy * dy);
      if (remaining == 0) {
        double units = 0;
        drawn = PieceOf(lineStyle, k, units);
        remaining = units * unit;
      }
      if (length > remaining) {
        const PLPoint2D e{s.X + remaining / length * dx, s.y + remaining / length * dy};
        if (drawn) drawPiece(s, e);
        s = e;
        remaining = 0;
        ++k;
        continue;
      }
      if (drawn && length > 0) drawPiece(s, p);
      s = p;
      remaining -= length;
      break;
    }
  }
}

void DrawDashedPolylinePreview(DrawingSurface& surface, const std::vector<PLPoint2D>& points,
                               int32_t pointCount, double penPixels, int16_t lineStyle,
                               int32_t color) {
  LibraryTrap("drawing dashed polyline").Run([&] {
    try {
      WalkDashPattern(points, pointCount, kDashUnitPage, lineStyle,
                      [&](const PLPoint2D& a, const PLPoint2D& b) {
                        surface.DrawLine(Single(a.X), Single(a.y), Single(b.X), Single(b.y),
                                         penPixels, color);
                      });
    } catch (const VbError& error) {
      // The preview without its image is redrawn by the caller.
      if (error.Number() != kErrCannotCreatePersistentImage) throw;
    }
  });
}

void DrawDashedPolylinePDF(int32_t pageIndex, const std::vector<PLPoint2D>& points,
                           int32_t pointCount, int16_t thickness, int16_t lineStyle,
                           int32_t color) {
  std::string collected;
  if (!LibraryTrap("drawing dashed polyline").Run([&] {
        WalkDashPattern(points, pointCount, kDashUnitPdf, lineStyle,
                        [&](const PLPoint2D& a, const PLPoint2D& b) {
                          int16_t cap = 0;
                          WriteLineToPDFStream(collected, a.X, a.y, b.X, b.y, thickness, color,
                                               cap);
                        });
      }))
    return;
  PdfContentStream(pageIndex) += collected;
}

void DrawDashedPolylineMetafile(MetafileRecorder& context, const std::vector<PLPoint2D>& points,
                                int32_t pointCount, int16_t lineStyle) {
  LibraryTrap("drawing dashed polyline").Run([&] {
    WalkDashPattern(points, pointCount, kDashUnitPage, lineStyle,
                    [&](const PLPoint2D& a, const PLPoint2D& b) {
                      DrawLineMetafile(context, CheckedInt32(a.X), CheckedInt32(a.y),
                                       CheckedInt32(b.X), CheckedInt32(b.y));
                    });
  });
}

void DrawLineMetafile(MetafileRecorder& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  LibraryTrap("drawing line for metafile").Run([&] {
    context.MoveTo(x1, y1);
    context.LineTo(x2, y2);
  });
}

}  // namespace varnel
