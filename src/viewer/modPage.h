// Pages: the unit factors, the document check, the image file check, page
// creation with its column grid, drawing a page entity kind by entity kind,
// and the height an image takes on its page.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

void InitUnitFactors();

// The document's initialised flag; without it and with showMessage, the
// message that no document exists.
int16_t IsDocumentInitialized(const PLDocument& document, int16_t showMessage);

// 1 when the file may be added to a report (BMP starting "BM", any JPEG
// path, GIF starting "GI"), else -999 after a message naming the path.
int16_t ValidateImageFile(const std::string& path);

int32_t CreatePage(PLDocument& document, int32_t columnCount);

void DrawPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex, int16_t target,
              int16_t measureOnly);

int32_t MeasureImageEntity(PLViewSurfaces& surfaces, PLPage& page, PLImageEntity& image);

}  // namespace varnel
