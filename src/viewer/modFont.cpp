#include "viewer/modFont.h"

#include "core/VbError.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"

namespace varnel {
namespace {

constexpr double kStandardSizes[10] = {3, 5, 7, 8, 9, 10, 11, 12, 14, 16};

int16_t StyleCode(int16_t bold, int16_t italic) {
  if ((bold != 0 && bold != kTrue) || (italic != 0 && italic != kTrue)) return 0;
  return static_cast<int16_t>((bold == kTrue ? 1 : 0) + (italic == kTrue ? 2 : 0));
}

}  // namespace

std::string FaceNameOfFont(int16_t fontIndex) {
  switch (fontIndex) {
    case idPLFontTimesNewRoman:
      return "Times New Roman";
    case idPLFontCourierNew:
      return "Courier New";
    default:
      return "Arial";
  }
}

void InitializeFonts() {
  LibraryTrap("initializing fonts for Pellora").Run([] {
    auto& table = ViewerState().StandardFonts;
    for (size_t i = 0; i < table.size(); ++i) {
      table[i] = PLFontGroup{};
      table[i].Name = "Arial";
      table[i].Size = kStandardSizes[i];
    }
  });
}

PLFontGroup CreateFontGroup(int16_t fontIndex, int16_t sizeIndex, int16_t underline, int16_t bold,
                            int16_t italic, int32_t color) {
  PLFontGroup group;
  LibraryTrap("creating font group").Run([&] {
    group.Name = FaceNameOfFont(fontIndex);
    const auto& table = ViewerState().StandardFonts;
    group.Size = table[sizeIndex >= 0 && sizeIndex <= 9 ? sizeIndex : int16_t{idPLFontSize10}].Size;
    group.Bold = bold;
    group.Italic = italic;
    group.Underline = underline;
    group.Color = color;
    group.PDFname = GetFontReferenceName(fontIndex, bold, italic);
  });
  return group;
}

PLFontGroup CreateFontGroupByHeight(int16_t fontIndex, const double& height, int32_t unit,
                                    int16_t underline, int16_t bold, int16_t italic,
                                    int32_t color) {
  PLFontGroup group;
  LibraryTrap("creating font group by height").Run([&] {
    group.Name = FaceNameOfFont(fontIndex);
    double perUnit = 0;
    switch (unit) {
      case idPLUnitsTwip:
        perUnit = 2540.0 / 1440.0;
        break;
      case idPLUnitsFoot:
        perUnit = 2540.0 * 12;
        break;
      case idPLUnitsInch:
        perUnit = 2540;
        break;
      case idPLUnitsMillimeter:
        perUnit = 100;
        break;
      case idPLUnitsCentimeter:
        perUnit = 1000;
        break;
      case idPLUnitsMeter:
        perUnit = 1000.0 * 100;
        break;
      default:
        break;
    }
    group.Size = height * perUnit / (2540.0 / 72.0);
    group.Bold = bold;
    group.Italic = italic;
    group.Underline = underline;
    group.Color = color;
    group.PDFname = GetFontReferenceName(fontIndex, bold, italic);
  });
  return group;
}

std::string GetFontReferenceName(int16_t fontIndex, int16_t bold, int16_t italic) {
  std::string name;
  LibraryTrap("getting font reference name").Run([&] {
    const int16_t n = CheckedInt16(static_cast<int64_t>(4) * fontIndex + StyleCode(bold, italic));
    name = "FNT" + IntText(n);
  });
  return name;
}

std::string GetPDFFontName(int16_t target, int16_t fontIndex, int16_t bold, int16_t italic) {
  static const char* const kBaseFonts[3][4] = {
      {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
      {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
      {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"},
  };
  if (fontIndex < 0 || fontIndex > 2) return {};
  if (target == kTargetPDF) {
    const int style = (bold == kTrue ? 1 : 0) + (italic == kTrue ? 2 : 0);
    return kBaseFonts[fontIndex][style];
  }
  if (target == kTargetPreview || target == kTargetPrinter || target == kTargetMetafile)
    return FaceNameOfFont(fontIndex);
  return {};
}

}  // namespace varnel
