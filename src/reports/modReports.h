// The report document frame: binds a report control, starts a document with
// the page layout and the report's 16 font groups, and offers the primitives
// every report page is made of (pages, rows, parameter rows, header, footer,
// preview).
#pragma once

#include <cstdint>
#include <string>

#include "model/ProjectObjects.h"
#include "reports/IReportControl.h"

namespace varnel {

// The report's font groups, all Arial, created in this order.
struct ReportFontGroups {
  PLFontGroup font14Bold;
  PLFontGroup font12;
  PLFontGroup font12Bold;
  PLFontGroup font10;
  PLFontGroup font10Bold;
  PLFontGroup font9;
  PLFontGroup font9Bold;
  PLFontGroup font9Italic;
  PLFontGroup font7;
  PLFontGroup font7Bold;
  PLFontGroup font5;
  PLFontGroup font8;
  PLFontGroup font8Bold;
  PLFontGroup font8BoldItalic;
  PLFontGroup font8ItalicGrey;
  PLFontGroup font8BoldItalicGrey;
};

// The light grey of the grey font groups and of the section boxes' fill.
inline constexpr int32_t kReportGrey = 0x00E0E0E0;

// The state of the report being built, handed to every page group with the
// set of data objects it prints.
struct ReportState {
  ReportState(IReportControl& control, const ProjectObjects& objects)
      : control(&control), objects(&objects) {}

  IReportControl* control;
  const ProjectObjects* objects;
  // The page layout the document was started with.
  PLPageLayoutGroup layout;
  int32_t pageIndex = 0;
  int32_t columnCount = 0;
  std::string title;
  ReportFontGroups fonts;
  // The results printed are not those of the current data (they need
  // calculating): the first page's header says so.
  bool resultsNotCalculated = false;
  bool notCalculatedShown = false;
};

// The line the first page shows above results that are not calculated for
// the current data.
inline constexpr const char* kResultsNotCalculatedText =
    "The results below are not calculated for the current data.";

// The page layout every new document takes (program-wide): inch margins of
// 0.6, portrait Letter until the report settings are read.
PLPageLayoutGroup& ReportPageLayout();

// Binds `control` (and the objects to print), clears its document and starts
// a new one with the page layout (the control's layout for its next
// document when it holds one, else the program's) and fresh font groups;
// page index 0.
void InitializeReportDocument(ReportState& state, IReportControl& control,
                              const ProjectObjects& objects, const std::string& title);
void CreateReportFontGroups(ReportState& state);
// Appends a page of `columns` columns and makes it the current page.
void CreateReportPage(ReportState& state, int32_t columns);
// Appends a row of `heightTwips` to the current page; its index.
int32_t AddReportRow(ReportState& state, int32_t heightTwips);
// Label (8 font), "[bracket]" (8 bold, right) and value (8 bold) in one row;
// a `wrapValue` value spans two columns and wraps, the row growing to it, as
// does a value too wide for its column. Label and bracket text wrap where
// the page is too narrow for them side by side.
void AddReportParameterRow(const ReportState& state, int32_t row, int32_t labelColumn,
                           const std::string& label, int32_t bracketColumn, bool showBracket,
                           const std::string& bracketText, int32_t valueColumn, bool showValue,
                           const std::string& valueText, bool wrapValue = false);
// Start-up view at the top, page width but at most 100 %, then the preview.
void ShowReportPreview(ReportState& state);
void ShowReportPreview(IReportControl& control);

// The header block (five rows) and the footer row of the current page; a
// header caption too wide for its column takes the next one too, and a
// header text too wide for its columns wraps; the
// first header of a report whose results are not calculated adds the line
// that says so.
void AddReportHeader(ReportState& state);
void AddReportFooter(ReportState& state);
// "Report ID" + yyyymmdd + "-" + hhmm.
std::string FormatReportId(const DateTime& when);
// Program title, a blank, major.minor(00).revision(0000) and ".suffix" when
// a build suffix is given.
std::string FormatReportVersionText(const std::string& suffix = "");

}  // namespace varnel
