#include "viewer/DrawSpaceFrame.h"

#include "core/VbError.h"
#include "viewer/DrawingSurface.h"
#include "viewer/MetafileRecorder.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modDXF.h"
#include "viewer/modDashedLines.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modMetafile.h"
#include "viewer/modPDF.h"

namespace varnel {

namespace {

thread_local int32_t tSingleDrawSpace = -1;

}  // namespace

DrawSpaceIndexRange DrawnDrawSpaces(const PLPage& page) {
  if (tSingleDrawSpace < 0) return {0, page.DrawSpaceCount};
  if (tSingleDrawSpace >= page.DrawSpaceCount) return {};
  return {tSingleDrawSpace, tSingleDrawSpace + 1};
}

ScopedSingleDrawSpace::ScopedSingleDrawSpace(int32_t drawSpaceIndex)
    : previous_(tSingleDrawSpace) {
  tSingleDrawSpace = drawSpaceIndex;
}
ScopedSingleDrawSpace::~ScopedSingleDrawSpace() { tSingleDrawSpace = previous_; }

bool IsDrawSpaceTarget(int16_t target) {
  return target == kTargetPreview || target == kTargetPrinter || target == kTargetPDF ||
         target == kTargetMetafile || target == kTargetDXF;
}

DrawSpaceFrame PrepareDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                                int16_t target) {
  PLPage& page = document.Pages.at(pageIndex);
  PLDrawSpace& space = page.DrawSpaces.at(drawSpaceIndex);
  GetDrawSpaceUnitFactor(space.UnitsIndex);  // warns of a unit outside the table
  SetDrawSpaceBlockSize(page, space);
  if (space.FitOrScale == plidFit && target == kTargetDXF)
    ScaleDrawSpace(document, pageIndex, drawSpaceIndex, 1);
  else if (space.FitOrScale == plidFit)
    FitDrawSpace(document, pageIndex, drawSpaceIndex, space.ScaleMarginPercent);
  else
    ScaleDrawSpace(document, pageIndex, drawSpaceIndex, space.Scale);
  DrawSpaceFrame frame;
  frame.Space = &space;
  frame.PageIndex = pageIndex;
  frame.Target = target;
  frame.Zoom = document.Zoom;
  frame.Top = page.Rows.at(space.StartRowIndex).Y;
  frame.Left = page.Columns.at(space.StartColumnIndex).X + space.OffsetX;
  frame.Base = target == kTargetDXF ? frame.Top : frame.Top + space.Height - space.OffsetY;
  if (target == kTargetDXF) frame.DxfFactor = DxfState().UnitScale;
  return frame;
}

PLPoint2D PagePoint(const DrawSpaceFrame& frame, double x, double y) {
  return {frame.Left + frame.Space->ScaleX * x, frame.Base - frame.Space->ScaleY * y};
}

PLPoint2D PageToTarget(const DrawSpaceFrame& frame, const PLPoint2D& page) {
  switch (frame.Target) {
    case kTargetPDF:
      return {PageToPdf(page.X), PageToPdf(page.y)};
    case kTargetMetafile:
      return {RoundEven(page.X), RoundEven(-page.y)};
    default:
      return {Single(page.X), Single(page.y)};
  }
}

PLPoint2D TargetPoint(const DrawSpaceFrame& frame, double x, double y) {
  if (frame.Target == kTargetDXF) {
    const double k = frame.DxfFactor;
    return {Single((frame.Left + frame.Space->ScaleX * x) * k),
            Single((frame.Top + frame.Space->ScaleY * y) * k)};
  }
  return PageToTarget(frame, PagePoint(frame, x, y));
}

DrawingSurface& PreviewDrawing(PLViewSurfaces& surfaces) {
  if (surfaces.picPage == nullptr || !surfaces.picPage->HasImage())
    throw VbError(kErrCannotCreatePersistentImage, "Pellora2010",
                  "Cannot create the persistent image of the preview");
  return *surfaces.picPage;
}

DrawingSurface& PrinterDrawingSurface() {
  DrawingSurface* printer = ViewerState().PrinterDrawing;
  if (printer == nullptr) throw VbError(482, "Printer", "Printer error");
  return *printer;
}

MetafileRecorder& MetafileDrawing() {
  MetafileRecorder* metafile = MetafileDeviceContext();
  if (metafile == nullptr) throw VbError(5, "Pellora2010", "No metafile is being recorded");
  return *metafile;
}

double PreviewPenPixels(double thickness, double zoom) {
  const double w = RoundEven(thickness * zoom);
  return w < 1 ? 1 : w;
}

double PrinterPenPixels(double thickness) {
  const double w = RoundEven(6 * thickness);
  return w < 1 ? 1 : w;
}

EntityPen::EntityPen(const DrawSpaceFrame& frame, PLViewSurfaces& surfaces, double thickness,
                     int32_t color)
    : frame_(frame), thickness_(thickness), color_(color) {
  switch (frame.Target) {
    case kTargetPreview:
      surface_ = &PreviewDrawing(surfaces);
      penPixels_ = PreviewPenPixels(thickness, frame.Zoom);
      break;
    case kTargetPrinter:
      surface_ = &PrinterDrawingSurface();
      penPixels_ = PrinterPenPixels(thickness);
      break;
    case kTargetMetafile:
      metafile_ = &MetafileDrawing();
      metafilePen_ = metafile_->CreatePenIndirect(0, RoundEven(23 * thickness), color);
      metafile_->SelectObject(metafilePen_);
      break;
    default:
      break;
  }
}

EntityPen::~EntityPen() {
  if (metafile_ != nullptr && metafilePen_ >= 0) metafile_->DeleteObject(metafilePen_);
}

void EntityPen::Stroke(const std::vector<PLPoint2D>& points, int32_t count, int32_t lineStyle,
                       bool onePath) {
  if (lineStyle < 0 || lineStyle > 3) return;
  const auto style = static_cast<int16_t>(lineStyle);
  switch (frame_.Target) {
    case kTargetPreview:
    case kTargetPrinter:
      if (lineStyle == plidsolid) {
        for (int32_t i = 0; i + 1 < count; ++i)
          surface_->DrawLine(points.at(i).X, points.at(i).y, points.at(i + 1).X, points.at(i + 1).y,
                             penPixels_, color_);
      } else {
        DrawDashedPolylinePreview(*surface_, points, count, penPixels_, style, color_);
      }
      break;
    case kTargetPDF:
      if (lineStyle != plidsolid) {
        DrawDashedPolylinePDF(frame_.PageIndex, points, count, CheckedInt16(0.75 * thickness_),
                              style, color_);
      } else if (onePath) {
        int16_t cap = 0;
        WritePolylineToPDFStream(PdfContentStream(frame_.PageIndex), points,
                                 CheckedInt16(int64_t{count}), 0.75 * thickness_, color_, cap);
      } else {
        std::string collected;
        for (int32_t i = 0; i + 1 < count; ++i) {
          int16_t cap = 0;
          WriteLineToPDFStream(collected, points.at(i).X, points.at(i).y, points.at(i + 1).X,
                               points.at(i + 1).y, 0.75 * thickness_, color_, cap);
        }
        PdfContentStream(frame_.PageIndex) += collected;
      }
      break;
    case kTargetMetafile:
      if (lineStyle == plidsolid) {
        for (int32_t i = 0; i + 1 < count; ++i)
          DrawLineMetafile(*metafile_, CheckedInt32(points.at(i).X), CheckedInt32(points.at(i).y),
                           CheckedInt32(points.at(i + 1).X), CheckedInt32(points.at(i + 1).y));
      } else {
        DrawDashedPolylineMetafile(*metafile_, points, count, style);
      }
      break;
    default:
      break;
  }
}

}  // namespace varnel
