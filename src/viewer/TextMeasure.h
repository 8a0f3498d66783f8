// Measuring texts and wrapping them into lines, and the row routines the
// text layout rests on.
//
// Every width the layout uses is taken on one fixed measuring device:
// unhinted design metrics of the font at 600 dpi, converted to 1/100 mm. The
// "printer" measures and the picture measures alike use it, so a layout
// breaks its lines and sizes its rows the same on every machine, with a
// printer or without, at any screen resolution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/RowPositions.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

// One wrapped line prepared for drawing word by word.
struct PLWrapLine {
  std::vector<std::string> Words;
  std::vector<std::string> WordWidths;  // decimal texts of 1/100 mm, the locale's separator
  double LineWidth = 0;
  double DrawnWidth = 0;
  double BlankWidth = 0;
  double WordSpacing = 0;
};

// The font a surface would take from a font group: what SyncFontGroup sets.
struct SurfaceFont {
  std::string Name;
  double Size = 0;
  int16_t Weight = 400;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

// Applies a font group to a surface's font; the override, when above 0,
// replaces the group's size. The colour is not applied.
void SyncFontGroup(SurfaceFont& surface, const PLFontGroup& group, double sizeOverride);

// The width of a text on the fixed measuring device, 1/100 mm, in the face
// and style of the font at `sizePoints`. A carriage return at the text's end
// is not measured.
double MeasureTextWidth(const std::string& text, const SurfaceFont& font);

// The family a face name resolves to on this machine ("Liberation Sans" for "Arial").
std::string ResolvedFamily(const std::string& faceName);

double GetScaledTextWidthFromPrinter(const std::string& text, PLFontGroup& font);
double GetHimetricTextWidthFromPrinter(const std::string& text, PLFontGroup& font);
double GetUserScaleTextWidthFromPrinter(const std::string& text, PLFontGroup& font, int32_t unit);
// True when the system lists no printer.
bool NoPrinterInstalled();

// The width of a text for a render target, 1/100 mm.
double GetDisplayTextWidth(PLDocument& document, PLViewSurfaces& surfaces, const std::string& text,
                           PLFontGroup& font, int16_t target, int16_t usePrinterMetrics);
double GetHimetricTextWidthFromPictureBox(PictureHolder& surface, const std::string& text,
                                          PLFontGroup& font);

// growRow: the row grows to the lines it needs (and the rows below it are
// placed again) when not kFalse; kGrowRowOnly leaves the placing to the
// caller, which places the page's rows once after all its texts.
inline constexpr int16_t kGrowRowOnly = 2;
void FormatTextWrap(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                    int16_t target, std::vector<std::string>& lines, int32_t& lineCount,
                    double& lineHeight, const std::string& text, PLFontGroup& font,
                    int32_t availableWidth, int32_t rowIndex, int16_t growRow);
void FormatTextWrapProperties(PLDocument& document, PLViewSurfaces& surfaces,
                              const std::vector<std::string>& lines, PLFontGroup& font,
                              std::vector<PLWrapLine>& wrapLines);
double FormatTextSpacingForPreview(std::vector<PLWrapLine>& wrapLines, double availableWidth);

void SetRowHeightFromFontHeight(PLDocument& document, int32_t pageIndex, int32_t rowIndex,
                                const PLFontGroup& font);
void FitRowToAvailableSpace(PLDocument& document, int32_t pageIndex, int32_t rowIndex);

// The words of a line, split at each blank (consecutive blanks give empty words).
std::vector<std::string> SplitAtBlanks(const std::string& text);
// A line without the carriage return the wrap may keep at its end.
std::string WithoutTrailingReturn(const std::string& line);

}  // namespace varnel
