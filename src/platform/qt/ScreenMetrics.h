// Twips (1440 to the inch) per pixel of the screen, from its logical
// resolution: 15 at 96 DPI, which the tests fix with QT_FONT_DPI=96.
#pragma once

class QWidget;

namespace varnel {

// Of the screen the widget is on; the primary screen for nullptr.
double TwipsPerPixelX(const QWidget* widget = nullptr);
double TwipsPerPixelY(const QWidget* widget = nullptr);

}  // namespace varnel
