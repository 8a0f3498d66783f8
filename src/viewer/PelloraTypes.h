// The records and codes of the report viewer's interface: font groups, page
// layouts, points and the enumerations the host passes.
#pragma once

#include <cstdint>
#include <string>

namespace varnel {

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

enum PLUnits : int16_t {
  idPLUnitsTwip = 1,
  idPLUnitsFoot = 4,
  idPLUnitsInch = 5,
  idPLUnitsMillimeter = 6,
  idPLUnitsCentimeter = 7,
  idPLUnitsMeter = 8,
};
enum PLOrientation : int16_t { idPLOrientationPortrait = 1, idPLOrientationLandscape = 2 };
enum PLPapersize : int16_t { idPLPapersizeLetter = 1, idPLPapersizeLegal = 5, idPLPapersizeA4 = 9 };
enum PLTextJustify : int16_t {
  idPLTextJustifyLeft = 0,
  idPLTextJustifyCenter = 1,
  idPLTextJustifyRight = 2,
};
enum PLTextAlignment : int16_t {
  idPLTextAlignmentTop = 0,
  idPLTextAlignmentMiddle = 1,
  idPLTextAlignmentBottom = 2,
};
enum PLFonts : int16_t { idPLFontTimesNewRoman = 0, idPLFontArial = 1, idPLFontCourierNew = 2 };
enum PLFontSizes : int16_t {
  idPLFontSize3 = 0,
  idPLFontSize5,
  idPLFontSize7,
  idPLFontSize8,
  idPLFontSize9,
  idPLFontSize10,
  idPLFontSize11,
  idPLFontSize12,
  idPLFontSize14,
  idPLFontSize16,
};
enum PLEmailMessaging : int16_t {
  idPLEmailMessagingNotDefined = -1,
  idPLEmailMessagingMAPIControl = 0,
  idPLEmailMessagingMAPIDirect = 1,
  idPLEmailMessagingMAPICDO = 2,
};

// Where a page is drawn.
enum PLRenderTarget : int16_t {
  kTargetPreview = 0,
  kTargetPrinter = 1,
  kTargetPDF = 2,
  kTargetCSV = 3,
  kTargetMetafile = 5,
  kTargetRTF = 6,
  kTargetDXF = 7,
};

struct PLFontGroup {
  std::string Name;
  double Size = 0;  // points; 0 marks a group never set up
  int16_t Bold = 0;
  int16_t Italic = 0;
  int16_t Underline = 0;
  int32_t Color = 0;
  std::string PDFname;
  bool operator==(const PLFontGroup&) const = default;
};

struct PLPageLayoutGroup {
  int16_t UnitsIndex = 0;
  double MarginTop = 0;
  double MarginBottom = 0;
  double MarginLeft = 0;
  double MarginRight = 0;
  int16_t PaperSizeIndex = 0;
  int16_t PaperOrientationIndex = 0;
  int16_t MessagingIndex = 0;
  int16_t ResolveName = 0;
  bool operator==(const PLPageLayoutGroup&) const = default;
};

struct PLPoint2D {
  double X = 0;
  double y = 0;
};

}  // namespace varnel
