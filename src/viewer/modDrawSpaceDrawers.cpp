#include "viewer/modDrawSpaceDrawers.h"

#include <cmath>
#include <vector>

#include "core/VbError.h"
#include "core/clsMVSplineFit.h"
#include "viewer/DrawSpaceFrame.h"
#include "viewer/DrawingSurface.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modDXF.h"

namespace varnel {
namespace {

const std::string kDrawSpaceLayer = "DRAWSPACE";
constexpr int32_t kMaxSamples = 32767;  // sample and point counts are 16-bit

using EntityKindDrawer = void (*)(PLDocument&, PLViewSurfaces&, int32_t, int16_t);

void MapToTarget(const DrawSpaceFrame& frame, const std::vector<PLPoint2D>& world,
                 std::vector<PLPoint2D>& mapped) {
  mapped.resize(world.size());
  for (size_t i = 0; i < world.size(); ++i) mapped[i] = TargetPoint(frame, world[i].X, world[i].y);
}

// A world point list drawn as consecutive segments; DXF gets a POLYLINE.
void DrawWorldPointList(const DrawSpaceFrame& frame, PLViewSurfaces& surfaces,
                        const std::vector<PLPoint2D>& world, double thickness, int32_t lineStyle,
                        int32_t color, bool pdfOnePath) {
  const auto count = static_cast<int32_t>(world.size());
  if (frame.Target == kTargetDXF) {
    std::vector<float> xs(world.size());
    std::vector<float> ys(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
      const PLPoint2D p = TargetPoint(frame, world[i].X, world[i].y);
      xs[i] = static_cast<float>(p.X);
      ys[i] = static_cast<float>(p.y);
    }
    // Vertex indices are 16-bit: 32768 points are the most.
    WriteDXFPolyline(kDrawSpaceLayer, xs, ys, CheckedInt16(int64_t{count} - 1) + 1,
                     static_cast<float>(thickness), lineStyle, color);
    return;
  }
  EntityPen pen(frame, surfaces, thickness, color);
  std::vector<PLPoint2D> mapped;
  MapToTarget(frame, world, mapped);
  pen.Stroke(mapped, count, lineStyle, pdfOnePath);
}

void AddSample(std::vector<PLPoint2D>& samples, double cx, double cy, double r, double a) {
  if (static_cast<int32_t>(samples.size()) >= kMaxSamples) RaiseError(kErrOverflow, "Arc samples");
  samples.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
}

// The angular step of a circle or arc of the radius in the draw space.
double SampleStep(const PLDrawSpace& space, double radius) {
  const double dx = space.WorldMaxX - space.WorldMinX;
  const double dy = space.WorldMaxY - space.WorldMinY;
  return CheckedFinite(CheckedDivide(std::sqrt(dx * dx + dy * dy) * 0.00075, radius));
}

}  // namespace

void DrawDrawSpaceEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                                 int16_t target) {
  ErrorTrap trap =
      LibraryTrap("drawing drawspace entity on page. The drawspace drawing will be aborted.");
  bool empty = true;
  if (!trap.Run([&] { empty = document.Pages.at(pageIndex).DrawSpaceCount == 0; }) || empty) return;
  static constexpr EntityKindDrawer kKinds[] = {
      DrawDrawSpaceLines,       DrawDrawSpacePolylines,
      DrawDrawSpaceBeziers,     DrawDrawSpaceCircles,
      DrawDrawSpaceArcs,        DrawDrawSpaceTexts,
      DrawDrawSpaceTextLeaders, DrawDrawSpaceAngularDimensions,
      DrawDrawSpaceDimensions};
  for (EntityKindDrawer drawKind : kKinds) {
    bool previewLost = false;
    const bool goOn = trap.Run([&] {
      try {
        drawKind(document, surfaces, pageIndex, target);
      } catch (const VbError& error) {
        if (error.Number() != kErrCannotCreatePersistentImage || target != kTargetPreview) throw;
        previewLost = true;
      }
    });
    if (previewLost && DrawingHooks().RedrawWithoutPersistentImage) {
      DrawingHooks().RedrawWithoutPersistentImage();
      return;
    }
    if (!goOn) return;
  }
}

void DrawDrawSpaceLines(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                        int16_t target) {
  ErrorTrap trap = LibraryTrap("drawing drawspace line entities on page");
  bool previewLost = false;
  // The line drawer answers for its own failures; the preview without its
  // image is redrawn directly instead of being reported.
  auto step = [&](auto&& body) {
    return trap.Run([&] {
      try {
        body();
      } catch (const VbError& error) {
        if (error.Number() != kErrCannotCreatePersistentImage) throw;
        previewLost = true;
      }
    });
  };
  if (!IsDrawSpaceTarget(target)) return;
  DrawSpaceIndexRange drawn;
  if (!step([&] { drawn = DrawnDrawSpaces(document.Pages.at(pageIndex)); })) return;
  for (int32_t d = drawn.First; d < drawn.End && !previewLost; ++d) {
    DrawSpaceFrame frame;
    if (!step([&] { frame = PrepareDrawSpace(document, pageIndex, d, target); })) return;
    if (frame.Space == nullptr) continue;
    for (int32_t i = 0; i < frame.Space->LineCount && !previewLost; ++i) {
      const bool goOn = step([&] {
        const PLDrawSpaceLine& line = frame.Space->Lines.at(i);
        if (target == kTargetDXF) {
          const PLPoint2D p1 = TargetPoint(frame, line.X1, line.Y1);
          const PLPoint2D p2 = TargetPoint(frame, line.X2, line.Y2);
          WriteDXFLine(kDrawSpaceLayer, static_cast<float>(p1.X), static_cast<float>(p1.y),
                       static_cast<float>(p2.X), static_cast<float>(p2.y),
                       static_cast<float>(line.Thickness), line.LineStyle, line.LineColor);
          return;
        }
        EntityPen pen(frame, surfaces, line.Thickness, line.LineColor);
        const std::vector<PLPoint2D> points{TargetPoint(frame, line.X1, line.Y1),
                                            TargetPoint(frame, line.X2, line.Y2)};
        pen.Stroke(points, 2, line.LineStyle, false);
      });
      if (!goOn) return;
    }
  }
  if (previewLost && DrawingHooks().RedrawWithoutPersistentImage)
    DrawingHooks().RedrawWithoutPersistentImage();
}

void DrawDrawSpacePolylines(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                            int16_t target) {
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    for (int32_t i = 0; i < frame.Space->PolylineCount; ++i) {
      const PLDrawSpacePolyline& polyline = frame.Space->Polylines.at(i);
      std::vector<PLPoint2D> world(polyline.Points.begin(),
                                   polyline.Points.begin() + polyline.PointCount);
      DrawWorldPointList(frame, surfaces, world, polyline.Thickness, polyline.LineStyle,
                         polyline.LineColor, true);
    }
  });
}

void DrawDrawSpaceBeziers(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                          int16_t target) {
  clsMVSplineFit spline;
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    const PLDrawSpace& space = *frame.Space;
    const double tolerance =
        (space.Height > space.Width ? space.Height : space.Width) / 1500 * 0.025;
    for (int32_t k = 0; k < space.BezierCount; ++k) {
      const PLDrawSpaceBezier& curve = space.Beziers.at(k);
      // A start outside the points, or points that all coincide, give no curve.
      if (curve.StartOffset < 0 || curve.StartOffset >= curve.PointCount) continue;
      const int32_t m = CheckedInt16(int64_t{curve.PointCount} - curve.StartOffset - 1) + 1;
      bool distinct = false;
      for (int32_t i = 1; i < m && !distinct; ++i) {
        const PLPoint2D& a = curve.Points.at(curve.StartOffset);
        const PLPoint2D& b = curve.Points.at(curve.StartOffset + i);
        distinct = a.X != b.X || a.y != b.y;
      }
      if (!distinct) continue;
      spline.LetCount(m);
      for (int32_t i = 0; i < m; ++i) {
        spline.LetX(curve.Points.at(curve.StartOffset + i).X, i);
        spline.LetY(curve.Points.at(curve.StartOffset + i).y, i);
      }
      spline.MakeControlWithLinearSections(
          clsMVSplineFit::kUndefinedValue, clsMVSplineFit::kUndefinedValue,
          clsMVSplineFit::kUndefinedValue, clsMVSplineFit::kUndefinedValue,
          clsMVSplineFit::kModeUniform);
      std::vector<Point2D> flattened;
      int32_t n = 0;
      spline.CreateOutputPolyline(flattened, 0, tolerance, n);
      if (n > kMaxSamples + 1) RaiseError(kErrOverflow, "Bezier points");
      std::vector<PLPoint2D> world(n);
      for (int32_t i = 0; i < n; ++i) world[i] = {flattened.at(i).x, flattened.at(i).y};
      DrawWorldPointList(frame, surfaces, world, curve.Thickness, curve.LineStyle, curve.LineColor,
                         false);
    }
  });
}

void DrawDrawSpaceCircles(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                          int16_t target) {
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    const PLDrawSpace& space = *frame.Space;
    for (int32_t i = 0; i < space.CircleCount; ++i) {
      const PLDrawSpaceCircle& c = space.Circles.at(i);
      if (target == kTargetDXF) {
        const PLPoint2D centre = TargetPoint(frame, c.CenterX, c.CenterY);
        WriteDXFCircle(kDrawSpaceLayer, static_cast<float>(centre.X), static_cast<float>(centre.y),
                       static_cast<float>(c.Radius * space.ScaleX * frame.DxfFactor),
                       static_cast<float>(c.Thickness), c.LineStyle, c.LineColor);
        continue;
      }
      const double step = SampleStep(space, c.Radius);
      std::vector<PLPoint2D> samples;
      for (double a = 0; a <= 2 * kPi; a += step)
        AddSample(samples, c.CenterX, c.CenterY, c.Radius, a);
      DrawWorldPointList(frame, surfaces, samples, c.Thickness, c.LineStyle, c.LineColor, false);
    }
  });
}

void DrawDrawSpaceArcs(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                       int16_t target) {
  ForEachDrawSpace(document, pageIndex, target, [&](const DrawSpaceFrame& frame) {
    const PLDrawSpace& space = *frame.Space;
    for (int32_t i = 0; i < space.ArcCount; ++i) {
      const PLDrawSpaceArc& arc = space.Arcs.at(i);
      const bool counterClockwise = arc.StartAngle <= arc.MidAngle && arc.MidAngle <= arc.EndAngle;
      if (target == kTargetDXF) {
        const PLPoint2D centre = TargetPoint(frame, arc.CenterX, arc.CenterY);
        const double start = (counterClockwise ? arc.StartAngle : arc.EndAngle) / kRadiansPerDegree;
        const double end = (counterClockwise ? arc.EndAngle : arc.StartAngle) / kRadiansPerDegree;
        WriteDXFArc(kDrawSpaceLayer, static_cast<float>(centre.X), static_cast<float>(centre.y),
                    static_cast<float>(arc.Radius * space.ScaleX * frame.DxfFactor),
                    static_cast<float>(start), static_cast<float>(end),
                    static_cast<float>(arc.Thickness), arc.LineStyle, arc.LineColor);
        continue;
      }
      const double step = SampleStep(space, arc.Radius);
      std::vector<PLPoint2D> samples;
      if (counterClockwise) {
        for (double a = arc.StartAngle; a <= arc.EndAngle; a += step)
          AddSample(samples, arc.CenterX, arc.CenterY, arc.Radius, a);
      } else {
        for (double a = arc.StartAngle; a >= 0; a -= step)
          AddSample(samples, arc.CenterX, arc.CenterY, arc.Radius, a);
        for (double a = 2 * kPi; a >= arc.EndAngle; a -= step)
          AddSample(samples, arc.CenterX, arc.CenterY, arc.Radius, a);
      }
      DrawWorldPointList(frame, surfaces, samples, arc.Thickness, arc.LineStyle, arc.LineColor,
                         false);
    }
  });
}

}  // namespace varnel
