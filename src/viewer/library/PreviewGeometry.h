// The preview's arithmetic: the zoom table and its steps, where the page
// picture lies in the viewport, lengths of the document in a host's unit and
// the page navigation's count text.
#pragma once

#include <QPoint>
#include <QSize>
#include <cstdint>
#include <string>

namespace varnel {

inline constexpr int kScrollMaximum = 10000;
// The gap kept around the page picture, in twips.
inline constexpr int kPageGapTwips = 500;

// The factor of a zoom index 0 to 9 (25 % to 1600 %).
double ZoomTableFactor(int32_t index);

// The zoom index one step up (direction +1) or down (-1) from the index last
// applied, whose factor is `factor`: from page width or whole page to 100 %,
// from a custom factor to the nearest table level above or below; -1 where
// no step is left.
int32_t NextZoomIndex(int32_t zoomIndex, double factor, int direction);

struct PreviewPlacement {
  QPoint TopLeft;
  bool VerticalScroll = false;
  bool HorizontalScroll = false;
};

// Twips of page movement per scroll step: (viewport - page - 2 gaps) /
// steps; negative while the page with its gaps is larger than the viewport.
double ScrollUnit(double viewPortTwips, double pageTwips);

// Where the page picture goes in the viewport for the two scroll values (0
// to kScrollMaximum): round(value x unit) + gap each way, so value 0 keeps
// the gap at the top (left), kScrollMaximum at the bottom (right), and the
// middle value centres a page smaller than the viewport. The vertical bar
// scrolls when the page with its gaps is higher than the viewport, the
// horizontal one when the page is wider.
PreviewPlacement PlacePageInViewPort(QSize page, QSize viewPort, int verticalValue,
                                     int horizontalValue, double twipsPerPixel = 15.0);

// A length in 1/100 mm in twips, inches, millimetres or centimetres; any
// other unit shows "Illegal units identifier. Assuming units are in Twips."
// and gives twips.
double LengthInUnit(double hundredthsOfMillimetre, int32_t unit);

// "of n".
std::string PageOfText(int32_t pageCount);

}  // namespace varnel
