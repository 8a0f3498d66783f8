#include "support/RecordingReportControl.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace varnel::test {

namespace {

constexpr std::array<double, 10> kPointsOfSize{3, 5, 7, 8, 9, 10, 11, 12, 14, 16};

int16_t Flag(bool value) { return value ? kTrue : kFalse; }

// A bitmap, GIF or JPEG file, by its extension and its first bytes.
bool IsSupportedImageFile(const std::string& path) {
  std::string extension = path.substr(path.find_last_of('.') + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  std::ifstream in(path, std::ios::binary);
  char head[3] = {};
  if (!in.read(head, 3)) return false;
  if (extension == "jpg" || extension == "jpeg")
    return static_cast<unsigned char>(head[0]) == 0xFF && static_cast<unsigned char>(head[1]) == 0xD8;
  if (extension == "bmp") return head[0] == 'B' && head[1] == 'M';
  if (extension == "gif") return head[0] == 'G' && head[1] == 'I' && head[2] == 'F';
  return false;
}

}  // namespace

const RecordedText* RecordedPage::TextAt(int32_t row, int32_t column) const {
  for (const RecordedText& text : texts)
    if (text.row == row && text.column == column) return &text;
  return nullptr;
}

std::vector<RecordedText> RecordedPage::TextsInRow(int32_t row) const {
  std::vector<RecordedText> found;
  for (const RecordedText& text : texts)
    if (text.row == row) found.push_back(text);
  return found;
}

const RecordedText* RecordedPage::FindText(const std::string& wanted) const {
  for (const RecordedText& text : texts)
    if (text.text == wanted) return &text;
  return nullptr;
}

RecordedPage* RecordingReportControl::PageFor(int32_t page) {
  if (page < 0 || static_cast<size_t>(page) >= pages.size()) return nullptr;
  return &pages[static_cast<size_t>(page)];
}

void RecordingReportControl::PL_ClearCurrentDocument() {
  ++clearCount;
  pages.clear();
}

void RecordingReportControl::PL_CreateNewDocument(const PLPageLayoutGroup& newLayout,
                                                  const std::string&, const std::string&,
                                                  const std::string&, const std::string&) {
  layout = newLayout;
  pages.clear();
  documentCreated = true;
}

PLFontGroup RecordingReportControl::PL_CreateFontGroup(PLFonts font, PLFontSizes size,
                                                       bool underline, bool bold, bool italic,
                                                       int32_t color) {
  PLFontGroup group;
  group.Name = font == idPLFontArial ? "Arial" : font == idPLFontCourierNew ? "Courier New"
                                                                             : "Times New Roman";
  group.Size = kPointsOfSize.at(static_cast<size_t>(size));
  group.Bold = Flag(bold);
  group.Italic = Flag(italic);
  group.Underline = Flag(underline);
  group.Color = color;
  group.PDFname = group.Name;
  fontGroups.push_back(group);
  return group;
}

int32_t RecordingReportControl::PL_CreatePage(int32_t columns) {
  if (!documentCreated) {
    messages.push_back(
        "A Pellora document has not been initialized. The report can not be displayed or "
        "exported.");
    return 0;
  }
  pages.push_back(RecordedPage{columns, {}, {}, {}, {}});
  return static_cast<int32_t>(pages.size()) - 1;
}

int32_t RecordingReportControl::PL_AddRowToPage(int32_t page) {
  if (!documentCreated) return 0;
  RecordedPage* target = PageFor(page);
  if (target == nullptr) {
    messages.push_back("Row cannot be added because page index exceeds document page count.");
    return 0;
  }
  target->rowHeights.push_back(0);
  return static_cast<int32_t>(target->rowHeights.size()) - 1;
}

void RecordingReportControl::PL_SetRowHeight(int32_t page, int32_t row, double height,
                                             PLUnits units) {
  RecordedPage* target = PageFor(page);
  if (target == nullptr || row < 0 || static_cast<size_t>(row) >= target->rowHeights.size())
    return;
  double twips = height * 1440;  // inches, also for a unit the control does not know
  if (units == idPLUnitsTwip) twips = height;
  else if (units == idPLUnitsMillimeter) twips = height * 1440 / 25.4;
  else if (units == idPLUnitsCentimeter) twips = height * 1440 / 2.54;
  else if (units != idPLUnitsInch)
    messages.push_back("Illegal row height unit definition. Assuming units are Inches.");
  target->rowHeights[static_cast<size_t>(row)] = twips;
}

double RecordingReportControl::PL_GetCellHeight(int32_t page, int32_t row, PLUnits units) {
  RecordedPage* target = PageFor(page);
  if (target == nullptr || row < 0 || static_cast<size_t>(row) >= target->rowHeights.size())
    return 0;
  const double twips = target->rowHeights[static_cast<size_t>(row)];
  switch (units) {
    case idPLUnitsInch: return twips / 1440;
    case idPLUnitsMillimeter: return twips / 1440 * 25.4;
    case idPLUnitsCentimeter: return twips / 1440 * 2.54;
    default: return twips;
  }
}

namespace {

double PointsInUnit(double points, PLUnits units) {
  switch (units) {
    case idPLUnitsInch: return points / 72;
    case idPLUnitsMillimeter: return points / 72 * 25.4;
    case idPLUnitsCentimeter: return points / 72 * 2.54;
    default: return points * 20;  // twips
  }
}

// A margin of the layout in points, from the unit its UnitsIndex names.
double MarginPoints(double margin, int16_t unitsIndex) {
  switch (unitsIndex) {
    case 1: return margin / 20;
    case 4: return margin * 12 * 72;
    case 6: return margin / 25.4 * 72;
    case 7: return margin / 2.54 * 72;
    case 8: return margin / 0.0254 * 72;
    default: return margin * 72;
  }
}

}  // namespace

double RecordingReportControl::PL_GetCellWidth(int32_t page, int32_t column, PLUnits units) {
  RecordedPage* target = PageFor(page);
  if (target == nullptr || column < 0 || column >= target->columns) return 0;
  const bool landscape = layout.PaperOrientationIndex == 2;
  const double portraitWidth = layout.PaperSizeIndex == 9 ? 8.27 : 8.5;
  const double portraitHeight = layout.PaperSizeIndex == 9 ? 11.69 : layout.PaperSizeIndex == 5 ? 14 : 11;
  const double paper = 72 * (landscape ? portraitHeight : portraitWidth);
  const double inside = paper - MarginPoints(layout.MarginLeft, layout.UnitsIndex) -
                        MarginPoints(layout.MarginRight, layout.UnitsIndex);
  return PointsInUnit(inside / target->columns, units);
}

double RecordingReportControl::PL_GetTextWidth(const std::string& text, const PLFontGroup& font,
                                               PLUnits units) {
  return PointsInUnit(static_cast<double>(text.size()) * characterWidthPerPoint * font.Size, units);
}

void RecordingReportControl::PL_AddTextToPage(int32_t page, int32_t row, int32_t column,
                                              const std::string& text, const PLFontGroup& font,
                                              int32_t span, bool wrap, PLTextJustify justify,
                                              PLTextAlignment alignment) {
  RecordedPage* target = PageFor(page);
  if (target == nullptr) return;
  target->texts.push_back(
      RecordedText{row, column, text.empty() ? " " : text, font, span, wrap, justify, alignment});
  if (row >= 0 && static_cast<size_t>(row) < target->rowHeights.size()) {
    double& height = target->rowHeights[static_cast<size_t>(row)];
    height = std::max(height, font.Size * 20);
  }
}

void RecordingReportControl::PL_AddBoxToPage(int32_t page, int16_t startRow, int16_t startColumn,
                                             int16_t endRow, int16_t endColumn, int16_t thickness,
                                             bool top, bool left, bool right, bool bottom,
                                             int32_t lineColor, int32_t fillColor) {
  RecordedPage* target = PageFor(page);
  if (target == nullptr) return;
  target->boxes.push_back(RecordedBox{startRow, startColumn, endRow, endColumn, thickness, top,
                                      left, right, bottom, lineColor, fillColor});
}

void RecordingReportControl::PL_AddImageToPage(int32_t page, int32_t row, int32_t column,
                                               const std::string& path, PLTextJustify justify,
                                               int32_t span, double scale, bool fitToScale) {
  RecordedPage* target = PageFor(page);
  if (target == nullptr) return;
  if (!IsSupportedImageFile(path)) {
    messages.push_back("The file " + path + " is not a supported image file and will not be added.");
    return;
  }
  target->images.push_back(RecordedImage{row, column, path, justify, span, scale, fitToScale});
}

void RecordingReportControl::PL_SetStartupView(PLTextAlignment alignment, ReportPreviewZoom zoom,
                                               ReportPreviewZoom maximumZoom) {
  startupAlignment = alignment;
  startupZoom = zoom;
  startupMaximumZoom = maximumZoom;
}

void RecordingReportControl::PL_UpdatePrintPreview() { ++previewUpdates; }

void RecordingReportControl::PL_SaveAs(int32_t exportMenu, const std::string& path) {
  saves.emplace_back(exportMenu, path);
}

}  // namespace varnel::test
