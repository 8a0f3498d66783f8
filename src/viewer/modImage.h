// Pictures: image entities anchored to cells and the document's background
// image, stored and drawn for every render target.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

void AddImageToPage(PLDocument& document, int32_t pageIndex, int32_t rowIndex, int32_t columnIndex,
                    const std::string& path, int16_t justify = 0, int32_t columnsToSpan = 1,
                    double scale = 1.0, int16_t fit = kFalse);
void AddBackgroundImageToDocument(PLDocument& document, const std::string& path,
                                  int16_t justify = 1, int16_t alignment = 1, double scale = 1.0,
                                  int16_t fit = kFalse, int16_t ignoreMargins = kFalse);
void DrawBackgroundImage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                         int16_t target);
void DrawImageEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                             int16_t target);

}  // namespace varnel
