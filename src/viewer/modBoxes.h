// Boxes: frames, optionally filled, over a range of cells of a page. A box
// keeps cell indices, so its rectangle follows the rows pagination moves.
#pragma once

#include <cstdint>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

void AddBoxToPage(PLDocument& document, int32_t pageIndex, int32_t startRow,
                  int32_t startColumn, int32_t endRow, int32_t endColumn, int16_t thickness,
                  int16_t borderTop, int16_t borderLeft, int16_t borderRight,
                  int16_t borderBottom, int32_t color, int32_t fillColor);

// On the preview, the printer, PDF and DXF; other targets draw nothing.
void DrawBoxEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                           int16_t target);

// Pen widths: preview pixels round(thickness x zoom), at least 1; printer
// pixels 6 x thickness (6 for 0 or less); PDF points 0.75 x thickness (0.75
// for 0 or less).
double BoxPreviewPen(int16_t thickness, double zoom);
double BoxPrinterPen(int16_t thickness);
double BoxPdfWidth(int16_t thickness);

}  // namespace varnel
