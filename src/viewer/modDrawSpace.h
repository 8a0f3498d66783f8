// Draw spaces: placing a vector drawing over a block of cells, appending its
// entities in world coordinates (Y upwards) while the world extents grow, the
// width of a text in world units, and the mapping from world to page that
// fitting and scaling compute before every drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

enum PLFitOrScale : int16_t { plidFit = 0, plidScale = 1 };
enum PLLineStyle : int32_t { plidsolid = 0, plidDash = 1, plidDot = 2, plidDashDot = 3 };
enum PLSymbol : int32_t {
  idPLSymbolArrow = 0,
  idPLSymbolCircle = 1,
  idPLSymbolDiamond = 2,
  idPLSymbolSquare = 3,
};

int32_t AddDrawSpaceToPage(PLDocument& document, int32_t pageIndex, int32_t startRowIndex,
                           int32_t startColumnIndex, int32_t endRowIndex, int32_t endColumnIndex,
                           int16_t fitOrScale, double scale, double scaleMarginPercent,
                           int16_t unitsIndex, double originX, double originY, int16_t originGiven);

void AddLineToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                        PLPoint2D point1, PLPoint2D point2, double thickness, int32_t lineStyle,
                        int32_t lineColor);
void AddPolylineToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                            const std::vector<PLPoint2D>& points, int32_t pointCount,
                            double thickness, int32_t lineStyle, int32_t lineColor);
void AddBezierToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                          const std::vector<PLPoint2D>& points, int32_t pointCount,
                          int32_t startOffset, double thickness, int32_t lineStyle,
                          int32_t lineColor);
void AddTextToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex, double x,
                        double y, const std::string& text, const PLFontGroup& font,
                        int32_t textColor, int16_t horizontalJustify, int16_t verticalAlignment,
                        double padByTextHeightMultiplier);
void AddTextLeaderToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                              PLPoint2D textPoint, const std::string& text, const PLFontGroup& font,
                              PLPoint2D leaderPoint, int32_t textColor, int32_t leaderColor,
                              int16_t horizontalJustify, int16_t verticalAlignment,
                              double padByTextHeightMultiplier);
// No trap: a failure reaches the caller.
void AddCircleToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                          PLPoint2D center, PLPoint2D radiusPoint, double thickness,
                          int32_t lineStyle, int32_t lineColor);
void Add3PointArcToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                             PLPoint2D p0, PLPoint2D p1, PLPoint2D p2, double thickness,
                             int32_t lineStyle, int32_t lineColor);
void AddDimensionToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                             PLPoint2D ray1, PLPoint2D ray2, PLPoint2D dimPoint,
                             const PLFontGroup& font, int16_t textHorzJustification,
                             int16_t textVertAlignment, int32_t symbolIndex, int32_t dimColor,
                             int32_t textColor, const std::string& format);
void AddDimAngularToDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                              PLPoint2D p0, PLPoint2D p1, PLPoint2D p2, PLPoint2D p3,
                              const PLFontGroup& font, int16_t textHorzJustification,
                              int16_t textVertAlignment, int32_t symbolIndex, int32_t dimColor,
                              int32_t textColor, const std::string& format);

void GetWorldDrawSpaceExtents(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                              double& minX, double& minY, double& maxX, double& maxY);
// The width of a text in the draw space's unit, measured for the preview
// (1/100 mm for a unit without a factor).
double GetTextWidthFromDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                                 PLViewSurfaces& surfaces, const std::string& text,
                                 PLFontGroup& font, double padByTextHeightMultiplier);

// 1/100 mm per world unit; an index outside the table is told and taken as inches.
double GetDrawSpaceUnitFactor(int16_t unitsIndex);
void FitDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex, double margin);
void ScaleDrawSpace(PLDocument& document, int32_t pageIndex, int32_t drawSpaceIndex,
                    double scaleFactor);
// Width and height of the draw space's cell block, from the page's grid.
void SetDrawSpaceBlockSize(const PLPage& page, PLDrawSpace& space);

}  // namespace varnel
