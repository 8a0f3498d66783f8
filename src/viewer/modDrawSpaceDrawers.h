// Drawing the draw spaces of a page, kind by kind, on a render target
// (0 preview, 1 printer, 2 PDF, 5 metafile, 7 DXF; any other draws nothing).
#pragma once

#include <cstdint>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

// Lines, polylines, Beziers, circles, arcs, texts, text leaders, angular and
// linear dimensions, in this order. A failing kind goes to the critical error
// handler: retry draws that kind again, go on draws the next kind, any other
// answer leaves the page's remaining kinds undrawn.
void DrawDrawSpaceEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces,
                                 int32_t pageIndex, int16_t target);

void DrawDrawSpaceLines(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                        int16_t target);
void DrawDrawSpacePolylines(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                            int16_t target);
void DrawDrawSpaceBeziers(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                          int16_t target);
void DrawDrawSpaceCircles(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                          int16_t target);
void DrawDrawSpaceArcs(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                       int16_t target);
void DrawDrawSpaceTexts(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                        int16_t target);
void DrawDrawSpaceTextLeaders(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                              int16_t target);
void DrawDrawSpaceAngularDimensions(PLDocument& document, PLViewSurfaces& surfaces,
                                    int32_t pageIndex, int16_t target);
void DrawDrawSpaceDimensions(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                             int16_t target);

}  // namespace varnel
