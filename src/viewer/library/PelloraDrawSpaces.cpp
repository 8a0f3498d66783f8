// The control's draw-space and background members: each checks its 16-bit
// arguments, keeps silent without a document where the model would need one,
// and hands its points to the document model.
#include "core/VbError.h"
#include "viewer/PLDocument.h"
#include "viewer/library/Pellora.h"
#include "viewer/library/MemberCall.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modImage.h"

namespace varnel {

int32_t Pellora::PL_AddDrawSpaceToPage(int32_t lngPageIndex, int32_t lngStartRowIndex,
                                       int32_t lngStartColumnIndex, int32_t lngEndRowIndex,
                                       int32_t lngEndColumnIndex, int32_t enmFitOrScale,
                                       double dblScale, double dblScaleMarginPercent,
                                       int32_t enmUnitsIndex, std::optional<double> dblOriginX,
                                       std::optional<double> dblOriginY) {
  return Call([&] {
    // The origin counts only when both coordinates are given.
    const bool origin = dblOriginX.has_value() && dblOriginY.has_value();
    return AddDrawSpaceToPage(DocumentRecord(), lngPageIndex, lngStartRowIndex,
                              lngStartColumnIndex, lngEndRowIndex, lngEndColumnIndex,
                              Int16(enmFitOrScale), dblScale, dblScaleMarginPercent,
                              Int16(enmUnitsIndex), origin ? *dblOriginX : 0,
                              origin ? *dblOriginY : 0, origin ? kTrue : kFalse);
  });
}

void Pellora::PL_FitDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                              double dblMarginPercentage) {
  Call([&] { FitDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, dblMarginPercentage); });
}

void Pellora::PL_ScaleDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                double dblScaleFactor) {
  Call([&] { ScaleDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, dblScaleFactor); });
}

void Pellora::PL_GetWorldDrawSpaceExtents(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                          double& dblMinX, double& dblMinY, double& dblMaxX,
                                          double& dblMaxY) {
  Call([&] {
    if (!HasDocument()) return;
    GetWorldDrawSpaceExtents(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, dblMinX, dblMinY,
                             dblMaxX, dblMaxY);
  });
}

void Pellora::PL_AddLineToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double X1,
                                    double Y1, double X2, double Y2, double dblThickness,
                                    int32_t lngLineStyle, int32_t lngLineColor) {
  Call([&] {
    if (!HasDocument()) return;
    AddLineToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, {X1, Y1}, {X2, Y2},
                       dblThickness, lngLineStyle, lngLineColor);
  });
}

void Pellora::PL_AddCircleToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                      double CenterX, double CenterY, double RadiusX,
                                      double RadiusY, double dblThickness, int32_t lngLineStyle,
                                      int32_t lngLineColor) {
  Call([&] {
    if (!HasDocument()) return;
    AddCircleToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, {CenterX, CenterY},
                         {RadiusX, RadiusY}, dblThickness, lngLineStyle, lngLineColor);
  });
}

void Pellora::PL_Add3PointArcToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                         double dblP0x, double dblP0y, double dblP1x,
                                         double dblP1y, double dblP2x, double dblP2y,
                                         double dblThickness, int32_t lngLineStyle,
                                         int32_t lngLineColor) {
  Call([&] {
    if (!HasDocument()) return;
    Add3PointArcToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, {dblP0x, dblP0y},
                            {dblP1x, dblP1y}, {dblP2x, dblP2y}, dblThickness, lngLineStyle,
                            lngLineColor);
  });
}

void Pellora::PL_AddPolylineToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                        const std::vector<double>& dblPolylineX,
                                        const std::vector<double>& dblPolylineY,
                                        int32_t lngPointCount, double dblThickness,
                                        int32_t lngLineStyle, int32_t lngLineColor) {
  Call([&] {
    if (!HasDocument()) return;
    if (lngPointCount < 1) throw VbError(9);
    std::vector<PLPoint2D> points(static_cast<size_t>(lngPointCount));
    for (int32_t i = 0; i < lngPointCount; ++i) {
      points[i] = {dblPolylineX.at(i), dblPolylineY.at(i)};
    }
    AddPolylineToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, points,
                           lngPointCount, dblThickness, lngLineStyle, lngLineColor);
  });
}

void Pellora::PL_AddTextToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double X1,
                                    double Y1, const std::string& strText,
                                    const PLFontGroup& fntFont, int32_t lngTextColor,
                                    int32_t enmTextHorizontalJustify,
                                    int32_t enmTextVertAlignment,
                                    double dblPadByTextHeightMultiplier) {
  Call([&] {
    const int16_t justify = Int16(enmTextHorizontalJustify);
    const int16_t alignment = Int16(enmTextVertAlignment);
    if (!HasDocument()) return;
    AddTextToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, X1, Y1, strText,
                       fntFont, lngTextColor, justify, alignment, dblPadByTextHeightMultiplier);
  });
}

void Pellora::PL_AddBackgroundImageToDocument(const std::string& strImagePath,
                                              int32_t intJustificationEnum,
                                              int32_t intAlignmentEnum, double dblImageScale,
                                              int32_t blnFitScale, int32_t blnIgnoreMargins) {
  Call([&] {
    const int16_t justify = Int16(intJustificationEnum);
    const int16_t alignment = Int16(intAlignmentEnum);
    const int16_t fit = Int16(blnFitScale);
    const int16_t ignore = Int16(blnIgnoreMargins);
    if (!HasDocument()) return;
    AddBackgroundImageToDocument(DocumentRecord(), strImagePath, justify, alignment,
                                 dblImageScale, fit, ignore);
  });
}

void Pellora::PL_AddBezierToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                      const std::vector<double>& dblPointsX,
                                      const std::vector<double>& dblPointsY,
                                      int32_t lngPointCount, int32_t lngStartOffset,
                                      double dblThickness, int32_t lngLineStyle,
                                      int32_t lngLineColor) {
  Call([&] {
    if (!HasDocument()) return;
    if (lngPointCount < 1) throw VbError(9);
    // The points are counted in 16 bits: at most 32768 of them.
    if (lngPointCount - 1 > 32767) throw VbError(6);
    std::vector<PLPoint2D> points(static_cast<size_t>(lngPointCount));
    for (int32_t i = 0; i < lngPointCount; ++i) points[i] = {dblPointsX.at(i), dblPointsY.at(i)};
    AddBezierToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, points,
                         lngPointCount, lngStartOffset, dblThickness, lngLineStyle, lngLineColor);
  });
}

void Pellora::PL_AddDimensionToDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                         double dblRay1X, double dblRay1Y, double dblRay2X,
                                         double dblRay2Y, double dblDimX, double dblDimY,
                                         const PLFontGroup& fntFont,
                                         int32_t enumTextHorzJustification,
                                         int32_t enumTextVertAlignment, int32_t enumSymbolIndex,
                                         int32_t lngDimColor, int32_t lngTextColor) {
  PL_AddDimensionToDrawspaceWithFormat(lngPageIndex, lngDrawSpaceIndex, dblRay1X, dblRay1Y,
                                       dblRay2X, dblRay2Y, dblDimX, dblDimY, fntFont,
                                       enumTextHorzJustification, enumTextVertAlignment,
                                       enumSymbolIndex, lngDimColor, lngTextColor, "0.00");
}

void Pellora::PL_AddDimensionToDrawspaceWithFormat(
    int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double dblRay1X, double dblRay1Y,
    double dblRay2X, double dblRay2Y, double dblDimX, double dblDimY, const PLFontGroup& fntFont,
    int32_t enumTextHorzJustification, int32_t enumTextVertAlignment, int32_t enumSymbolIndex,
    int32_t lngDimColor, int32_t lngTextColor, const std::string& strFormat) {
  Call([&] {
    const int16_t justify = Int16(enumTextHorzJustification);
    const int16_t alignment = Int16(enumTextVertAlignment);
    if (!HasDocument()) return;
    AddDimensionToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex,
                            {dblRay1X, dblRay1Y}, {dblRay2X, dblRay2Y}, {dblDimX, dblDimY},
                            fntFont, justify, alignment, enumSymbolIndex, lngDimColor,
                            lngTextColor, strFormat);
  });
}

void Pellora::PL_AddDimAngularToDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                          double dblP0x, double dblP0y, double dblP1x,
                                          double dblP1y, double dblP2x, double dblP2y,
                                          double dblP3x, double dblP3y,
                                          const PLFontGroup& fntFont,
                                          int32_t enumTextHorzJustification,
                                          int32_t enumTextVertAlignment, int32_t enumSymbolIndex,
                                          int32_t lngDimColor, int32_t lngTextColor) {
  PL_AddDimAngularToDrawspaceWithFormat(lngPageIndex, lngDrawSpaceIndex, dblP0x, dblP0y, dblP1x,
                                        dblP1y, dblP2x, dblP2y, dblP3x, dblP3y, fntFont,
                                        enumTextHorzJustification, enumTextVertAlignment,
                                        enumSymbolIndex, lngDimColor, lngTextColor, "0.00");
}

void Pellora::PL_AddDimAngularToDrawspaceWithFormat(
    int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double dblP0x, double dblP0y, double dblP1x,
    double dblP1y, double dblP2x, double dblP2y, double dblP3x, double dblP3y,
    const PLFontGroup& fntFont, int32_t enumTextHorzJustification, int32_t enumTextVertAlignment,
    int32_t enumSymbolIndex, int32_t lngDimColor, int32_t lngTextColor,
    const std::string& strFormat) {
  Call([&] {
    const int16_t justify = Int16(enumTextHorzJustification);
    const int16_t alignment = Int16(enumTextVertAlignment);
    if (!HasDocument()) return;
    AddDimAngularToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex, {dblP0x, dblP0y},
                             {dblP1x, dblP1y}, {dblP2x, dblP2y}, {dblP3x, dblP3y}, fntFont,
                             justify, alignment, enumSymbolIndex, lngDimColor, lngTextColor,
                             strFormat);
  });
}

void Pellora::PL_AddTextLeaderToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                          double dblTextX, double dblTextY,
                                          const std::string& strText, const PLFontGroup& fntFont,
                                          double dblLeaderX, double dblLeaderY,
                                          int32_t lngTextColor, int32_t lngLeaderColor,
                                          int32_t enmTextHorizontalJustify,
                                          int32_t enmTextVertAlignment,
                                          double dblPadByTextHeightMultiplier) {
  Call([&] {
    const int16_t justify = Int16(enmTextHorizontalJustify);
    const int16_t alignment = Int16(enmTextVertAlignment);
    if (!HasDocument()) return;
    AddTextLeaderToDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex,
                             {dblTextX, dblTextY}, strText, fntFont, {dblLeaderX, dblLeaderY},
                             lngTextColor, lngLeaderColor, justify, alignment,
                             dblPadByTextHeightMultiplier);
  });
}

// The font's height with its pad in the draw space's unit (the scale is
// not applied); 1/100 mm for a unit without a factor.
double Pellora::PL_GetTextHeightFromDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                              const PLFontGroup& fntFont,
                                              double dblPadByTextHeightMultiplier) {
  return Call([&] {
    if (!HasDocument()) return 0.0;
    const PLDrawSpace& space =
        DocumentRecord().Pages.at(lngPageIndex).DrawSpaces.at(lngDrawSpaceIndex);
    const double height = fntFont.Size * (1 + dblPadByTextHeightMultiplier) * 2540.0 / 72.0;
    switch (space.UnitsIndex) {
      case idPLUnitsMillimeter:
        return height / 100;
      case idPLUnitsCentimeter:
        return height / 1000;
      case idPLUnitsMeter:
        return height / 100000;
      case idPLUnitsInch:
        return height / 2540;
      case idPLUnitsFoot:
        return height / 30480;
      default:
        return height;
    }
  });
}

double Pellora::PL_GetTextWidthFromDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                             const std::string& strText,
                                             const PLFontGroup& fntFont,
                                             double dblPadByTextHeightMultiplier) {
  return Call([&] {
    if (!HasDocument()) return 0.0;
    PLFontGroup font = fntFont;
    return GetTextWidthFromDrawSpace(DocumentRecord(), lngPageIndex, lngDrawSpaceIndex,
                                     ViewSurfacesRecord(), strText, font,
                                     dblPadByTextHeightMultiplier);
  });
}

}  // namespace varnel
