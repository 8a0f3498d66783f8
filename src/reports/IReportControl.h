// The report viewer control as the report pages see it: the members they
// call, with the control's own defaults as default arguments. The records
// (font group, page layout) and codes are the viewer's own plain ones, which
// carry no window types, so this layer stays free of any window library.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "viewer/PelloraTypes.h"

namespace varnel {

// Zoom codes of the preview's start-up view (0 to 9 are 25 % to 1600 %).
enum ReportPreviewZoom : int16_t {
  kReportZoomNone = -1,
  kReportZoom100 = 3,
  kReportZoomPageWidth = 10,
  kReportZoomWholePage = 11,
};

class IReportControl {
 public:
  IReportControl();
  virtual ~IReportControl() = default;
  IReportControl(const IReportControl&) = delete;
  IReportControl& operator=(const IReportControl&) = delete;

  // A number no other control of the run has (names its picture folder).
  int64_t ControlId() const { return controlId_; }

  // The page layout the next document of this control takes in place of
  // the program's (ReportPageLayout): the layout the user gave the shown
  // report in the control, which its rebuild keeps. The next document
  // takes it once.
  void UseLayoutForNextDocument(const PLPageLayoutGroup& layout) { nextLayout_ = layout; }
  std::optional<PLPageLayoutGroup> TakeLayoutForNextDocument() { return std::exchange(nextLayout_, std::nullopt); }
  // Called with the document's new layout once the user has changed its
  // paper or margins in the control. A control without a page setup of its
  // own never calls it.
  virtual void SetPageLayoutChangedHandler(std::function<void(const PLPageLayoutGroup&)> handler) {
    (void)handler;
  }

  virtual void PL_ClearCurrentDocument() = 0;
  virtual void PL_CreateNewDocument(const PLPageLayoutGroup& layout, const std::string& title = "",
                                    const std::string& subject = "",
                                    const std::string& author = "",
                                    const std::string& creator = "") = 0;
  virtual PLFontGroup PL_CreateFontGroup(PLFonts font, PLFontSizes size, bool underline = false,
                                         bool bold = false, bool italic = false,
                                         int32_t color = 0) = 0;
  // The new page's index; 0 (after a message) when no document was created.
  virtual int32_t PL_CreatePage(int32_t columns) = 0;
  // The new row's index at the end of the page; it has height 0 until a text
  // is placed in it or its height is set.
  virtual int32_t PL_AddRowToPage(int32_t page) = 0;
  virtual void PL_SetRowHeight(int32_t page, int32_t row, double height, PLUnits units) = 0;
  virtual double PL_GetCellHeight(int32_t page, int32_t row, PLUnits units) = 0;
  virtual double PL_GetCellWidth(int32_t page, int32_t column, PLUnits units) = 0;
  // The width the control lays the text out with in the font group, and
  // wraps it by.
  virtual double PL_GetTextWidth(const std::string& text, const PLFontGroup& font, PLUnits units) = 0;
  virtual void PL_AddTextToPage(int32_t page, int32_t row, int32_t column, const std::string& text,
                                const PLFontGroup& font, int32_t span = 1, bool wrap = false,
                                PLTextJustify justify = idPLTextJustifyLeft,
                                PLTextAlignment alignment = idPLTextAlignmentMiddle) = 0;
  // A box over the cells from the start to the end row and column, both
  // included; a fill colour above 0 fills it.
  virtual void PL_AddBoxToPage(int32_t page, int16_t startRow, int16_t startColumn, int16_t endRow,
                               int16_t endColumn, int16_t thickness, bool top = true,
                               bool left = true, bool right = true, bool bottom = true,
                               int32_t lineColor = 0, int32_t fillColor = -1) = 0;
  // Refers to the file by its path; the control reads it whenever it lays
  // out, draws or exports the page.
  virtual void PL_AddImageToPage(int32_t page, int32_t row, int32_t column, const std::string& path,
                                 PLTextJustify justify = idPLTextJustifyLeft, int32_t span = 1,
                                 double scale = 1.0, bool fitToScale = false) = 0;
  virtual void PL_SetStartupView(PLTextAlignment alignment, ReportPreviewZoom zoom,
                                 ReportPreviewZoom maximumZoom = kReportZoomNone) = 0;
  // Paginates the document and draws the preview in the window hosting the
  // control (the control knows its host).
  virtual void PL_UpdatePrintPreview() = 0;
  // Writes the document to `path` in the format of `exportMenu` (PLExportMenu:
  // 1 PDF, 2 CSV, 3 RTF). A control that cannot save raises error 438.
  virtual void PL_SaveAs(int32_t exportMenu, const std::string& path);

 private:
  int64_t controlId_;
  std::optional<PLPageLayoutGroup> nextLayout_;
};

}  // namespace varnel
