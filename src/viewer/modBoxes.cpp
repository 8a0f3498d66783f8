#include "viewer/modBoxes.h"

#include "core/VbError.h"
#include "viewer/DrawSpaceFrame.h"
#include "viewer/DrawingSurface.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modDXF.h"
#include "viewer/modPDF.h"

namespace varnel {
namespace {

struct BoxRect {
  double Top, Left, Right, Bottom;
};

BoxRect RectOf(const PLPage& page, const PLBoxEntity& box) {
  const PLColumn& endColumn = page.Columns.at(box.EndColumnIndex);
  const PLRow& endRow = page.Rows.at(box.EndRowIndex);
  return {RoundEven(page.Rows.at(box.StartRowIndex).Y),
          RoundEven(page.Columns.at(box.StartColumnIndex).X),
          RoundEven(endColumn.X + endColumn.Width), RoundEven(endRow.Y + endRow.Height)};
}

// Borders as lines (top, bottom, left, right), or one outline when all four
// are set.
void DrawBorders(DrawingSurface& surface, const PLBoxEntity& box, const BoxRect& r, double pen) {
  const bool all = box.BorderTop != 0 && box.BorderLeft != 0 && box.BorderRight != 0 &&
                   box.BorderBottom != 0;
  if (all) {
    surface.DrawRectOutline(r.Left, r.Top, r.Right, r.Bottom, pen, box.Color);
    return;
  }
  if (box.BorderTop != 0) surface.DrawLine(r.Left, r.Top, r.Right, r.Top, pen, box.Color);
  if (box.BorderBottom != 0) surface.DrawLine(r.Left, r.Bottom, r.Right, r.Bottom, pen, box.Color);
  if (box.BorderLeft != 0) surface.DrawLine(r.Left, r.Top, r.Left, r.Bottom, pen, box.Color);
  if (box.BorderRight != 0) surface.DrawLine(r.Right, r.Top, r.Right, r.Bottom, pen, box.Color);
}

void DrawBoxOnSurface(DrawingSurface& surface, const PLBoxEntity& box, const BoxRect& r,
                      double pen) {
  if (box.FillColor != -1) surface.FillRect(r.Left, r.Top, r.Right, r.Bottom, box.FillColor);
  DrawBorders(surface, box, r, pen);
}

}  // namespace

double BoxPreviewPen(int16_t thickness, double zoom) {
  const double w = RoundEven(thickness * zoom);
  return w < 1 ? 1 : w;
}

double BoxPrinterPen(int16_t thickness) {
  const int16_t w = CheckedInt16(int64_t{thickness} * 6);
  return w <= 0 ? 6 : w;
}

double BoxPdfWidth(int16_t thickness) {
  const double w = thickness * 0.75;
  return w <= 0 ? 0.75 : w;
}

void AddBoxToPage(PLDocument& document, int32_t pageIndex, int32_t startRow,
                  int32_t startColumn, int32_t endRow, int32_t endColumn, int16_t thickness,
                  int16_t borderTop, int16_t borderLeft, int16_t borderRight,
                  int16_t borderBottom, int32_t color, int32_t fillColor) {
  LibraryTrap("adding box entity to page at start row: " + IntText(startRow) +
              ", start column: " + IntText(startColumn) + ", end row: " + IntText(endRow) +
              ", end column: " + IntText(endColumn))
      .Run([&] {
        PLPage& page = document.Pages.at(pageIndex);
        if (pageIndex >= document.PageCount) RaiseError(kErrSubscriptOutOfRange, "AddBoxToPage");
        PLBoxEntity box;
        box.StartRowIndex = startRow;
        box.StartColumnIndex = startColumn;
        box.EndRowIndex = endRow;
        box.EndColumnIndex = endColumn;
        box.BorderTop = borderTop;
        box.BorderLeft = borderLeft;
        box.BorderRight = borderRight;
        box.BorderBottom = borderBottom;
        box.Color = color;
        box.Thickness = thickness;
        box.FillColor = fillColor;
        page.Boxes.push_back(box);
        page.BoxCount = static_cast<int32_t>(page.Boxes.size());
      });
}

void DrawBoxEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                           int16_t target) {
  ErrorTrap trap = LibraryTrap("drawing box entity on page");
  PLPage* page = nullptr;
  if (!trap.Run([&] { page = &document.Pages.at(pageIndex); }) || page == nullptr) return;
  bool previewLost = false;
  for (int32_t b = 0; b < page->BoxCount && !previewLost; ++b) {
    const bool goOn = trap.Run([&] {
      const PLBoxEntity& box = page->Boxes.at(b);
      const BoxRect r = RectOf(*page, box);
      switch (target) {
        case kTargetPreview: {
          if (surfaces.picPage == nullptr || !surfaces.picPage->HasImage()) {
            previewLost = true;
            return;
          }
          const double w = BoxPreviewPen(box.Thickness, document.Zoom);
          // Shifted by half the pen, taken in page units.
          const double half = w / 2 / surfaces.picPage->PixelsPerUnit();
          const BoxRect shifted{RoundEven(r.Top - half), RoundEven(r.Left - half),
                                RoundEven(r.Right - half), RoundEven(r.Bottom - half)};
          DrawBoxOnSurface(*surfaces.picPage, box, shifted, w);
          break;
        }
        case kTargetPrinter:
          DrawBoxOnSurface(PrinterDrawingSurface(), box, r, BoxPrinterPen(box.Thickness));
          break;
        case kTargetPDF: {
          auto points = [](double v) { return RoundEven(v / kUnitsPerTwip / 20); };
          WriteBoxToPDFStream(PdfContentStream(pageIndex), points(r.Top), points(r.Left),
                              points(r.Right), points(r.Bottom), BoxPdfWidth(box.Thickness),
                              box.BorderTop, box.BorderLeft, box.BorderRight, box.BorderBottom,
                              box.Color, box.FillColor);
          break;
        }
        case kTargetDXF: {
          const double k = DxfState().UnitScale;
          const double t = box.Thickness;
          const double base = document.PageHeight + document.MarginTop;
          const auto xL = static_cast<float>(RoundEven(r.Left * k - t / 2));
          const auto xR = static_cast<float>(RoundEven(r.Right * k - t / 2));
          const auto yT = static_cast<float>(RoundEven((base - r.Top) * k - t / 2));
          const auto yB = static_cast<float>(RoundEven((base - r.Bottom) * k - t / 2));
          const std::string layer = "DOCUMENT";
          const auto ft = static_cast<float>(t);
          if (box.BorderTop != 0) WriteDXFLine(layer, xL, yT, xR, yT, ft, 0, box.Color);
          if (box.BorderRight != 0) WriteDXFLine(layer, xR, yT, xR, yB, ft, 0, box.Color);
          if (box.BorderBottom != 0) WriteDXFLine(layer, xR, yB, xL, yB, ft, 0, box.Color);
          if (box.BorderLeft != 0) WriteDXFLine(layer, xL, yB, xL, yT, ft, 0, box.Color);
          break;
        }
        default:
          break;
      }
    });
    if (!goOn) return;
  }
  if (previewLost && DrawingHooks().RedrawWithoutPersistentImage)
    DrawingHooks().RedrawWithoutPersistentImage();
}

}  // namespace varnel
