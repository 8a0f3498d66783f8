// What every draw-space drawer shares: preparing a draw space before its
// entities are drawn (its cell block, fit or scale, the page origin), the
// mapping of world points (y up) onto a render target, the pen of an entity
// per target and the stroking of a mapped point list, solid or dashed.
#pragma once

#include <cstdint>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

class DrawingSurface;
class MetafileRecorder;

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kRadiansPerDegree = 0.01745329252;
// Page units (1/100 mm) per point, per twip, and points per page unit.
inline constexpr double kUnitsPerPoint = 2540.0 / 72.0;
inline constexpr double kUnitsPerTwip = 2540.0 / 1440.0;
inline double PageToPdf(double value) { return value / kUnitsPerTwip / 20; }

struct DrawSpaceFrame {
  PLDrawSpace* Space = nullptr;
  int32_t PageIndex = 0;
  int16_t Target = 0;
  double Zoom = 1;
  double Left = 0;  // page x of world x = 0
  double Base = 0;  // page y of world y = 0 (DXF: the top of the first row)
  double Top = 0;   // top of the first row
  double DxfFactor = 0;
};

// True for the targets the drawers draw on: preview, printer, PDF, metafile, DXF.
bool IsDrawSpaceTarget(int16_t target);

// Sizes the draw space from the grid, fits or scales it for the target and
// works out its page origin.
DrawSpaceFrame PrepareDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                                int16_t target);

// The indexes [First, End) of the draw spaces the drawers draw on a page:
// all of them, or the one a ScopedSingleDrawSpace names.
struct DrawSpaceIndexRange {
  int32_t First = 0;
  int32_t End = 0;
};
DrawSpaceIndexRange DrawnDrawSpaces(const PLPage& page);

// While the object lives the drawers draw only the draw space of that index
// (the picture of one draw space).
class ScopedSingleDrawSpace {
 public:
  explicit ScopedSingleDrawSpace(int32_t drawSpaceIndex);
  ~ScopedSingleDrawSpace();
  ScopedSingleDrawSpace(const ScopedSingleDrawSpace&) = delete;
  ScopedSingleDrawSpace& operator=(const ScopedSingleDrawSpace&) = delete;

 private:
  int32_t previous_;
};

// Prepares every drawn draw space of the page for the target and hands its
// frame to the drawer of one kind; nothing for a target the drawers do not
// draw on.
template <class DrawSpaceEntities>
void ForEachDrawSpace(PLDocument& document, int32_t pageIndex, int16_t target,
                      DrawSpaceEntities&& draw) {
  if (!IsDrawSpaceTarget(target)) return;
  const DrawSpaceIndexRange drawn = DrawnDrawSpaces(document.Pages.at(pageIndex));
  for (int32_t d = drawn.First; d < drawn.End; ++d)
    draw(PrepareDrawSpace(document, pageIndex, d, target));
}

// Page coordinates of a world point (y down).
PLPoint2D PagePoint(const DrawSpaceFrame& frame, double x, double y);
// The world point in the target's coordinates: page units held in single
// precision (preview, printer), points from the sheet's top-left corner
// (PDF), whole 1/100 mm with y up (metafile) or DXF units with y up, from
// the top of the first row (DXF).
PLPoint2D TargetPoint(const DrawSpaceFrame& frame, double x, double y);
// A page point in the target's coordinates (not for DXF).
PLPoint2D PageToTarget(const DrawSpaceFrame& frame, const PLPoint2D& page);

// The surfaces the drawers draw on; each raises its error when absent
// (480: a preview without image, 482: no printer page).
DrawingSurface& PreviewDrawing(PLViewSurfaces& surfaces);
DrawingSurface& PrinterDrawingSurface();
MetafileRecorder& MetafileDrawing();

// Pen widths: preview pixels round(T x zoom), printer pixels round(6 T),
// both at least 1; metafile round(23 T) in 1/100 mm.
double PreviewPenPixels(double thickness, double zoom);
double PrinterPenPixels(double thickness);

// The pen of one entity on one target; the metafile pen is selected while
// the object lives.
class EntityPen {
 public:
  EntityPen(const DrawSpaceFrame& frame, PLViewSurfaces& surfaces, double thickness, int32_t color);
  ~EntityPen();
  EntityPen(const EntityPen&) = delete;
  EntityPen& operator=(const EntityPen&) = delete;

  // Draws the first count points (target coordinates) as consecutive
  // segments in the style: 0 solid, 1 to 3 the dash patterns, any other
  // nothing. PDF solid: one path for the list when onePath, else one
  // stroked path per segment.
  void Stroke(const std::vector<PLPoint2D>& points, int32_t count, int32_t lineStyle, bool onePath);

 private:
  const DrawSpaceFrame& frame_;
  DrawingSurface* surface_ = nullptr;
  MetafileRecorder* metafile_ = nullptr;
  int16_t metafilePen_ = -1;
  double thickness_;
  double penPixels_ = 1;
  int32_t color_;
};

}  // namespace varnel
