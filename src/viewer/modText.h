// Rows of a page and the texts placed in their cells: adding them, placing
// every line of every text and drawing it to a render target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

struct PLWrapLine;

int32_t AddRowToPage(PLDocument& document, int32_t pageIndex);
// Raises the subscript error for a page or row outside the document.
void SetRowHeight(PLDocument& document, int32_t pageIndex, int32_t rowIndex, double height,
                  int16_t unit);
void AddTextToPage(PLDocument& document, int32_t pageIndex, int32_t rowIndex, int32_t columnIndex,
                   const std::string& text, const PLFontGroup& font, int32_t cellsToSpan = 1,
                   int16_t textWrap = kFalse, int16_t horizontalJustify = idPLTextJustifyLeft,
                   int16_t verticalAlignment = idPLTextAlignmentMiddle);
void AddTextArrayToPage(PLDocument& document, int32_t pageIndex, int32_t rowIndex,
                        const std::vector<std::string>& texts, const PLFontGroup& font,
                        int16_t horizontalJustify = idPLTextJustifyLeft,
                        int16_t verticalAlignment = idPLTextAlignmentMiddle);

// Places the texts of a page; draws them unless measureOnly; grows the rows
// to their texts when fitRows.
void DrawTextEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                            int16_t target, int16_t measureOnly, int16_t fitRows);

// Draws one wrapped line word by word on the preview.
void FitPrintingTextPrinter(PLViewSurfaces& surfaces, double x, double y, PLWrapLine& line,
                            const PLFontGroup& font, double spacing, int16_t horizontalJustify);

}  // namespace varnel
