// The figures of linear and angular dimensions, built in world coordinates
// (y up) before they are drawn, and the end symbols both kinds share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/DrawSpaceFrame.h"

namespace varnel {

// The outline of an end symbol at the tip: 0 arrow (3 points), 1 circle
// (11), 2 diamond (6), 3 square (5); empty for any other index.
std::vector<PLPoint2D> BuildDimensionSymbol(int32_t symbolIndex, PLPoint2D tip, double size,
                                            double angle);

struct LinearDimensionFigure {
  std::vector<PLPoint2D> Extension1, Extension2;  // 3 points each
  std::vector<PLPoint2D> Half1, Half2;            // E1, C1 and E2, C2
  std::vector<PLPoint2D> Symbol1, Symbol2;
  PLPoint2D TextAnchor;  // top-left corner of the text
  PLFontGroup Font;      // placed
  std::string Text;
};

struct AngularDimensionFigure {
  PLPoint2D Vertex;
  std::vector<PLPoint2D> Extension1, Extension2;  // outer end, inner end
  std::vector<PLPoint2D> Arc1, Arc2;
  std::vector<PLPoint2D> Symbol1, Symbol2;
  PLPoint2D TextAnchor;
  PLPoint2D ArcMiddle;
  PLFontGroup Font;  // placed
  std::string Text;
};

// Both raise division by zero (11) for a draw space in a unit outside the
// texts' table.
LinearDimensionFigure BuildLinearDimension(PLDocument& document, PLViewSurfaces& surfaces,
                                           const DrawSpaceFrame& frame,
                                           const PLDrawSpaceDimension& entity);
AngularDimensionFigure BuildAngularDimension(PLDocument& document, PLViewSurfaces& surfaces,
                                             const DrawSpaceFrame& frame,
                                             const PLDrawSpaceDimAngular& entity);

}  // namespace varnel
