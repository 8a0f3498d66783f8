#include "reports/qt/PelloraReportControl.h"

#include "viewer/library/Pellora.h"

namespace varnel {

namespace {
int32_t Flag(bool value) { return value ? kTrue : kFalse; }
}  // namespace

void PelloraReportControl::PL_ClearCurrentDocument() { control_.PL_ClearCurrentDocument(); }

void PelloraReportControl::PL_CreateNewDocument(const PLPageLayoutGroup& layout,
                                                const std::string& title,
                                                const std::string& subject,
                                                const std::string& author,
                                                const std::string& creator) {
  control_.PL_CreateNewDocument(layout, title, subject, author, creator);
}

PLFontGroup PelloraReportControl::PL_CreateFontGroup(PLFonts font, PLFontSizes size,
                                                     bool underline, bool bold, bool italic,
                                                     int32_t color) {
  return control_.PL_CreateFontGroup(font, size, Flag(underline), Flag(bold), Flag(italic), color);
}

int32_t PelloraReportControl::PL_CreatePage(int32_t columns) {
  return control_.PL_CreatePage(columns);
}

int32_t PelloraReportControl::PL_AddRowToPage(int32_t page) {
  return control_.PL_AddRowToPage(page);
}

void PelloraReportControl::PL_SetRowHeight(int32_t page, int32_t row, double height,
                                           PLUnits units) {
  control_.PL_SetRowHeight(page, row, height, units);
}

double PelloraReportControl::PL_GetCellHeight(int32_t page, int32_t row, PLUnits units) {
  return control_.PL_GetCellHeight(page, row, units);
}

double PelloraReportControl::PL_GetCellWidth(int32_t page, int32_t column, PLUnits units) {
  return control_.PL_GetCellWidth(page, column, units);
}

double PelloraReportControl::PL_GetTextWidth(const std::string& text, const PLFontGroup& font,
                                             PLUnits units) {
  return control_.PL_GetTextWidth(text, font, units);
}

void PelloraReportControl::PL_AddTextToPage(int32_t page, int32_t row, int32_t column,
                                            const std::string& text, const PLFontGroup& font,
                                            int32_t span, bool wrap, PLTextJustify justify,
                                            PLTextAlignment alignment) {
  control_.PL_AddTextToPage(page, row, column, text, font, span, Flag(wrap), justify, alignment);
}

void PelloraReportControl::PL_AddBoxToPage(int32_t page, int16_t startRow, int16_t startColumn,
                                           int16_t endRow, int16_t endColumn, int16_t thickness,
                                           bool top, bool left, bool right, bool bottom,
                                           int32_t lineColor, int32_t fillColor) {
  control_.PL_AddBoxToPage(page, startRow, startColumn, endRow, endColumn, thickness, top, left,
                           right, bottom, lineColor, fillColor);
}

void PelloraReportControl::PL_AddImageToPage(int32_t page, int32_t row, int32_t column,
                                             const std::string& path, PLTextJustify justify,
                                             int32_t span, double scale, bool fitToScale) {
  control_.PL_AddImageToPage(page, row, column, path, justify, span, scale, Flag(fitToScale));
}

void PelloraReportControl::PL_SetStartupView(PLTextAlignment alignment, ReportPreviewZoom zoom,
                                             ReportPreviewZoom maximumZoom) {
  control_.PL_SetStartupView(alignment, zoom, maximumZoom);
}

void PelloraReportControl::PL_UpdatePrintPreview() { control_.PL_UpdatePrintPreview(host_); }

void PelloraReportControl::PL_SaveAs(int32_t exportMenu, const std::string& path) {
  control_.PL_SaveAs(exportMenu, path);
}

void PelloraReportControl::SetPageLayoutChangedHandler(
    std::function<void(const PLPageLayoutGroup&)> handler) {
  control_.SetPageLayoutChangedHandler(std::move(handler));
}

}  // namespace varnel
