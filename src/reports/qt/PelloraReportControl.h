// The report control of the mode windows: forwards every call of the report
// pages to a viewer control widget, and hands it its hosting window for the
// preview.
#pragma once

#include "reports/IReportControl.h"

class QWidget;

namespace varnel {

class Pellora;

class PelloraReportControl final : public IReportControl {
 public:
  // `control` and `host` (the window hosting it) are not owned.
  PelloraReportControl(Pellora& control, QWidget* host) : control_(control), host_(host) {}

  Pellora& Control() { return control_; }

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
  double PL_GetCellWidth(int32_t page, int32_t column, PLUnits units) override;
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
  void SetPageLayoutChangedHandler(std::function<void(const PLPageLayoutGroup&)> handler) override;

 private:
  Pellora& control_;
  QWidget* host_;
};

}  // namespace varnel
