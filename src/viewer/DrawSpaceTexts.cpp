#include "viewer/DrawSpaceTexts.h"

#include <cmath>

#include "viewer/DrawingSurface.h"
#include "viewer/MetafileRecorder.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modMetafile.h"
#include "viewer/modPDF.h"

namespace varnel {

double DrawSpaceTextUnitFactor(int16_t unitsIndex) {
  switch (unitsIndex) {
    case 1:
      return kUnitsPerTwip;
    case 4:
      return 30480;
    case 5:
      return 2540;
    case 6:
      return 100;
    case 7:
      return 1000;
    case 8:
      return 100000;
    default:
      return 0;
  }
}

double RoundFontSize(double size) { return std::round(size * 10000) / 10000; }

PlacedDrawSpaceText PlaceDrawSpaceText(PLDocument& document, PLViewSurfaces& surfaces,
                                       const DrawSpaceFrame& frame, const std::string& text,
                                       const PLFontGroup& font, int16_t justify, int16_t align,
                                       double padMultiplier, bool measureAlways) {
  PlacedDrawSpaceText placed;
  const double u = DrawSpaceTextUnitFactor(frame.Space->UnitsIndex);
  if (u == 0) return placed;
  placed.Drawable = true;
  const double z = frame.Target == kTargetMetafile ? 1 : frame.Zoom;
  const double worldHeight = font.Size * kUnitsPerPoint / u;
  placed.Font = font;
  placed.Font.Size = RoundFontSize(worldHeight * frame.Space->ScaleX * z / kUnitsPerPoint);
  placed.Height = placed.Font.Size * kUnitsPerPoint;
  placed.Pad = padMultiplier * placed.Height;
  if (measureAlways || justify == 1 || justify == 2)
    placed.Width = GetDisplayTextWidth(document, surfaces, text, placed.Font, frame.Target, kFalse);
  switch (justify) {
    case 0:
      placed.OffsetX = placed.Pad;
      break;
    case 1:
      placed.OffsetX = -placed.Width / 2;
      break;
    case 2:
      placed.OffsetX = -placed.Pad - placed.Width;
      break;
    default:
      break;
  }
  switch (align) {
    case 0:
      placed.OffsetY = -placed.Pad;
      break;
    case 1:
      placed.OffsetY = placed.Height / 2;
      break;
    case 2:
      placed.OffsetY = placed.Height + placed.Pad;
      break;
    default:
      break;
  }
  placed.OffsetX /= z;
  placed.OffsetY /= z;
  return placed;
}

void DrawPageText(PLDocument& document, PLViewSurfaces& surfaces, const DrawSpaceFrame& frame,
                  const PLPoint2D& topLeft, const std::string& text, PLFontGroup& placedFont,
                  int32_t color, std::string& pdf) {
  switch (frame.Target) {
    case kTargetPreview:
      PreviewDrawing(surfaces).DrawTextInColor(Single(topLeft.X), Single(topLeft.y), text,
                                               placedFont, color);
      break;
    case kTargetPrinter:
      PrinterDrawingSurface().DrawTextInColor(Single(topLeft.X), Single(topLeft.y), text,
                                              placedFont, color);
      break;
    case kTargetMetafile: {
      MetafileRecorder& metafile = MetafileDrawing();
      SurfaceFont surfaceFont;
      SyncFontGroup(surfaceFont, placedFont, -1);
      const int16_t handle = metafile.CreateFontIndirect(CreateMetafileFont(surfaceFont));
      metafile.SelectObject(handle);
      metafile.SetBkMode(kBackgroundTransparent);
      metafile.SetTextColor(color);
      metafile.ExtTextOut(RoundEven(topLeft.X), RoundEven(-topLeft.y), text);
      metafile.DeleteObject(handle);
      break;
    }
    case kTargetPDF:
      WriteTextToPDFStream(document, surfaces, pdf, text, PageToPdf(topLeft.X),
                           PageToPdf(topLeft.y), placedFont, color);
      break;
    default:
      break;
  }
}

}  // namespace varnel
