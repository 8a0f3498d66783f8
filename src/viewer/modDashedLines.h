// Dashed, dotted and dash-dotted lines: the report cuts every such line
// itself into drawn pieces and gaps of fixed length (a gap of one base unit,
// dashes of six and dots of two) and draws each piece as a short solid line.
// The pattern starts with a gap and runs on across the vertices of a
// polyline; it restarts with every call.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "viewer/PelloraTypes.h"

namespace varnel {

class DrawingSurface;
class MetafileRecorder;

// Base units of the pattern: 1.5 mm in page or metafile units, and in PDF
// points (35 page units taken as one point).
inline constexpr double kDashUnitPage = 150;
inline constexpr double kDashUnitPdf = 150.0 / 35.0;

using DashPieceSink = std::function<void(const PLPoint2D& from, const PLPoint2D& to)>;

// Walks the pattern of the style (1 dash, 2 dot, 3 dash-dot) along the first
// pointCount points and hands every drawn piece to the sink. Fewer than two
// points, or another style, draw nothing.
void WalkDashPattern(const std::vector<PLPoint2D>& points, int32_t pointCount, double unit,
                     int16_t lineStyle, const DashPieceSink& drawPiece);

// Pieces as lines of the surface's pen width (page units). Ends silently when
// the preview has no image (error 480).
void DrawDashedPolylinePreview(DrawingSurface& surface, const std::vector<PLPoint2D>& points,
                               int32_t pointCount, double penPixels, int16_t lineStyle,
                               int32_t color);
// Pieces as butt-capped strokes of the width (points), appended to the page's
// content of the running PDF export after the walk.
void DrawDashedPolylinePDF(int32_t pageIndex, const std::vector<PLPoint2D>& points,
                           int32_t pointCount, int16_t thickness, int16_t lineStyle,
                           int32_t color);
// Pieces with the selected pen, each end made whole.
void DrawDashedPolylineMetafile(MetafileRecorder& context, const std::vector<PLPoint2D>& points,
                                int32_t pointCount, int16_t lineStyle);
void DrawLineMetafile(MetafileRecorder& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace varnel
