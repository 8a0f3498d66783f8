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

}  // namespace varnel
