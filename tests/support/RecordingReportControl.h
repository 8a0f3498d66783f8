// A report control that records every call and answers page and row indices
// as the viewer's control does, so a test reads a page back as rows
// (heights), texts, boxes and images.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reports/IReportControl.h"

namespace varnel::test {

struct RecordedText {
  int32_t row = 0;
  int32_t column = 0;
  std::string text;
  PLFontGroup font;
  int32_t span = 1;
  bool wrap = false;
  PLTextJustify justify = idPLTextJustifyLeft;
  PLTextAlignment alignment = idPLTextAlignmentMiddle;
};

struct RecordedBox {
  int16_t startRow = 0;
  int16_t startColumn = 0;
  int16_t endRow = 0;
  int16_t endColumn = 0;
  int16_t thickness = 0;
  bool top = true;
  bool left = true;
  bool right = true;
  bool bottom = true;
  int32_t lineColor = 0;
  int32_t fillColor = -1;
};

struct RecordedImage {
  int32_t row = 0;
  int32_t column = 0;
  std::string path;
  PLTextJustify justify = idPLTextJustifyLeft;
  int32_t span = 1;
  double scale = 1.0;
  bool fitToScale = false;
};

struct RecordedPage {
  int32_t columns = 0;
  std::vector<double> rowHeights;  // twips; a text grows its row to 20 twips per point
  std::vector<RecordedText> texts;
  std::vector<RecordedBox> boxes;
  std::vector<RecordedImage> images;

  // The first text placed in the cell; nullptr when there is none.
  const RecordedText* TextAt(int32_t row, int32_t column) const;
  std::vector<RecordedText> TextsInRow(int32_t row) const;
  // The first text equal to `text`; nullptr when there is none.
  const RecordedText* FindText(const std::string& text) const;
};

class RecordingReportControl final : public IReportControl {
 public:
  void PL_ClearCurrentDocument() override;
  void PL_CreateNewDocument(const PLPageLayoutGroup& layout, const std::string& title,
                            const std::string& subject, const std::string& author,
                            const std::string& creator) override;
  PLFontGroup PL_CreateFontGroup(PLFonts font, PLFontSizes size, bool underline, bool bold,
                                 bool italic, int32_t color) override;
  int32_t PL_CreatePage(int32_t columns) override;
  int32_t PL_AddRowToPage(int32_t page) override;
  void PL_SetRowHeight(int32_t page, int32_t row, double height, PLUnits units) override;
  double PL_GetCellHeight(int32_t page, int32_t row, PLUnits units) override;
  // The page's width between its margins (by the document's layout) shared
  // evenly by its columns.
  double PL_GetCellWidth(int32_t page, int32_t column, PLUnits units) override;
  // A plain model of a proportional font: each character
  // characterWidthPerPoint times the font's size wide.
  double PL_GetTextWidth(const std::string& text, const PLFontGroup& font, PLUnits units) override;
  void PL_AddTextToPage(int32_t page, int32_t row, int32_t column, const std::string& text,
                        const PLFontGroup& font, int32_t span, bool wrap, PLTextJustify justify,
                        PLTextAlignment alignment) override;
  void PL_AddBoxToPage(int32_t page, int16_t startRow, int16_t startColumn, int16_t endRow,
                       int16_t endColumn, int16_t thickness, bool top, bool left, bool right,
                       bool bottom, int32_t lineColor, int32_t fillColor) override;
  void PL_AddImageToPage(int32_t page, int32_t row, int32_t column, const std::string& path,
                         PLTextJustify justify, int32_t span, double scale,
                         bool fitToScale) override;
  void PL_SetStartupView(PLTextAlignment alignment, ReportPreviewZoom zoom,
                         ReportPreviewZoom maximumZoom) override;
  void PL_UpdatePrintPreview() override;
  void PL_SaveAs(int32_t exportMenu, const std::string& path) override;

  const RecordedPage& Page(int32_t index) const { return pages.at(static_cast<size_t>(index)); }

  bool documentCreated = false;
  double characterWidthPerPoint = 0.5;  // of a character, in points per point of font size
  int clearCount = 0;
  PLPageLayoutGroup layout;
  std::vector<PLFontGroup> fontGroups;  // in the order they were created
  std::vector<RecordedPage> pages;
  std::vector<std::string> messages;  // what the control would have shown
  PLTextAlignment startupAlignment = idPLTextAlignmentTop;
  ReportPreviewZoom startupZoom = kReportZoomNone;
  ReportPreviewZoom startupMaximumZoom = kReportZoomNone;
  int previewUpdates = 0;
  std::vector<std::pair<int32_t, std::string>> saves;  // (export menu value, path) of each PL_SaveAs

 private:
  RecordedPage* PageFor(int32_t page);
};

}  // namespace varnel::test
