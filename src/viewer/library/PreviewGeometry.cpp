#include "viewer/library/PreviewGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/UserMessages.h"
#include "viewer/PelloraTypes.h"
#include "viewer/ViewerState.h"

namespace varnel {
namespace {

constexpr std::array<double, 10> kZoomTable = {0.25, 0.5, 0.75, 1.0, 1.25,
                                               1.5,  2.0, 4.0,  8.0, 16.0};
constexpr int32_t kLastTableIndex = 9;
constexpr int32_t kPageWidth = 10;
constexpr int32_t kWholePage = 11;
constexpr int32_t kZoom100 = 3;


}  // namespace

double ZoomTableFactor(int32_t index) { return kZoomTable.at(static_cast<size_t>(index)); }

int32_t NextZoomIndex(int32_t zoomIndex, double factor, int direction) {
  if (zoomIndex == kPageWidth || zoomIndex == kWholePage) return kZoom100;
  if (zoomIndex >= 0 && zoomIndex <= kLastTableIndex) {
    const int32_t next = zoomIndex + direction;
    return next >= 0 && next <= kLastTableIndex ? next : -1;
  }
  // A custom factor: the nearest level beyond it in the direction of the step.
  if (direction > 0) {
    for (int32_t i = 0; i <= kLastTableIndex; ++i) {
      if (kZoomTable[i] > factor) return i;
    }
  } else {
    for (int32_t i = kLastTableIndex; i >= 0; --i) {
      if (kZoomTable[i] < factor) return i;
    }
  }
  return -1;
}

double ScrollUnit(double viewPortTwips, double pageTwips) {
  return (viewPortTwips - pageTwips - 2.0 * kPageGapTwips) / kScrollMaximum;
}

PreviewPlacement PlacePageInViewPort(QSize page, QSize viewPort, int verticalValue,
                                     int horizontalValue, double twipsPerPixel) {
  PreviewPlacement place;
  const double t = twipsPerPixel;
  const double verticalUnit = ScrollUnit(viewPort.height() * t, page.height() * t);
  const double horizontalUnit = ScrollUnit(viewPort.width() * t, page.width() * t);
  const double top = std::nearbyint(verticalValue * verticalUnit) + kPageGapTwips;
  const double left = std::nearbyint(horizontalValue * horizontalUnit) + kPageGapTwips;
  place.TopLeft = QPoint(static_cast<int>(std::lround(left / t)),
                         static_cast<int>(std::lround(top / t)));
  place.VerticalScroll = (page.height() * t + 2.0 * kPageGapTwips) > viewPort.height() * t;
  place.HorizontalScroll = page.width() > viewPort.width();
  return place;
}

double LengthInUnit(double hundredthsOfMillimetre, int32_t unit) {
  const UnitFactors& units = Units();
  switch (unit) {
    case idPLUnitsTwip:
      return hundredthsOfMillimetre / units.UnitsPerTwip;
    case idPLUnitsInch:
      return hundredthsOfMillimetre / units.UnitsPerInch;
    case idPLUnitsMillimeter:
      return hundredthsOfMillimetre / units.UnitsPerMillimeter;
    case idPLUnitsCentimeter:
      return hundredthsOfMillimetre / units.UnitsPerCentimeter;
    default:
      ShowMessage("", "Illegal units identifier. Assuming units are in Twips.");
      return hundredthsOfMillimetre / units.UnitsPerTwip;
  }
}

std::string PageOfText(int32_t pageCount) { return "of " + std::to_string(pageCount); }

}  // namespace varnel
