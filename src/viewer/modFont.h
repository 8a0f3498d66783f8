// Font groups: the three faces, the standard size table, the PDF font
// resource names and their base fonts.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/PelloraTypes.h"

namespace varnel {

// "Times New Roman", "Arial" or "Courier New"; "Arial" for another index.
std::string FaceNameOfFont(int16_t fontIndex);

// Fills the thread's standard font table (sizes 3 to 16 points).
void InitializeFonts();

PLFontGroup CreateFontGroup(int16_t fontIndex, int16_t sizeIndex, int16_t underline, int16_t bold,
                            int16_t italic, int32_t color);
PLFontGroup CreateFontGroupByHeight(int16_t fontIndex, const double& height, int32_t unit,
                                    int16_t underline, int16_t bold, int16_t italic, int32_t color);

// "FNT" and 4 x font index + style (0 plain, 1 bold, 2 italic, 3 both; bold
// and italic count only as -1).
std::string GetFontReferenceName(int16_t fontIndex, int16_t bold, int16_t italic);

// The PDF base font (target 2) or face name (targets 0, 1, 5) of a font.
std::string GetPDFFontName(int16_t target, int16_t fontIndex, int16_t bold, int16_t italic);

}  // namespace varnel
