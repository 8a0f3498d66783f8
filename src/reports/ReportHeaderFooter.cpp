// The header block every report page begins with and the footer row it ends
// with. The clock is read once for the header and once for the footer, so a
// header's date and time always belong to one moment.
#include "core/Clock.h"
#include "core/ShownText.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/ProgramVersion.h"
#include "platform/modMVSystemUtilities.h"
#include "reports/ReportTextFit.h"
#include "reports/modReports.h"

namespace varnel {

std::string FormatReportId(const DateTime& when) {
  return "Report ID" + FormatDateTime(when, "yyyymmdd") + "-" + FormatDateTime(when, "hhmm");
}

std::string FormatReportVersionText(const std::string& suffix) {
  std::string text = ProgramTitle() + " " + FormatProgramVersion();
  if (!suffix.empty()) text += "." + suffix;
  return text;
}

void AddReportHeader(ReportState& state) {
  IReportControl& c = *state.control;
  const ReportFontGroups& f = state.fonts;
  const clsMVProject& project = *state.objects->project;
  const int32_t page = state.pageIndex;
  const DateTime now = Now();
  const std::string dateTime =
      FormatDateTime(now, "d mmm yyyy") + " " + FormatDateTime(now, "Medium Time");

  c.PL_AddRowToPage(page);  // an empty row of height 0 above the header
  struct Line {
    std::string left;
    const PLFontGroup* leftFont;
    const char* caption;
    std::string value;
  };
  const Line lines[] = {
      {state.title, &f.font12Bold, "Project ID", project.ProjectID()},
      // One line of the description shows: a long one is not laid out whole.
      {dateTime, &f.font8Bold, "Description", std::string(ShownPart(project.Description()))},
      {ProgramTitle(), &f.font8Bold, "File name", GetFileNameFromPath(project.FileName())},
  };
  const auto add = [&](int32_t row, int32_t column, int32_t span, const std::string& text,
                       const PLFontGroup& font) {
    // Wrapped where the columns are too narrow for it on one line, on two
    // lines at most: a longer text ends with "...".
    const bool wraps = ReportTextOverflows(state, text, font, column, span);
    c.PL_AddTextToPage(page, row, column, wraps ? ReportTextWithinLines(state, text, font, column, span, 2) : text,
                       font, span, wraps, idPLTextJustifyLeft, idPLTextAlignmentBottom);
  };
  // The captions take the values' first column where their own is too
  // narrow for one of them, so the values stay in line.
  int32_t captionSpan = 1;
  for (const Line& line : lines)
    if (ReportTextOverflows(state, line.caption, f.font8, 5, 1)) captionSpan = 2;
  for (const Line& line : lines) {
    const int32_t row = c.PL_AddRowToPage(page);
    add(row, 0, 4, line.left, *line.leftFont);
    add(row, 5, captionSpan, line.caption, f.font8);
    add(row, 5 + captionSpan, 5 - captionSpan, line.value, f.font8Bold);
  }
  AddReportRow(state, 100);
  if (state.resultsNotCalculated && !state.notCalculatedShown) {
    state.notCalculatedShown = true;
    const int32_t row = c.PL_AddRowToPage(page);
    c.PL_AddTextToPage(page, row, 0, kResultsNotCalculatedText, f.font10Bold, state.columnCount,
                       ReportTextOverflows(state, kResultsNotCalculatedText, f.font10Bold, 0, state.columnCount),
                       idPLTextJustifyLeft);
    AddReportRow(state, 100);
  }
}

void AddReportFooter(ReportState& state) {
  IReportControl& c = *state.control;
  AddReportRow(state, 50);
  const int32_t row = c.PL_AddRowToPage(state.pageIndex);
  c.PL_AddTextToPage(state.pageIndex, row, 0, FormatReportId(Now()), state.fonts.font5, 3, false,
                     idPLTextJustifyLeft);
  c.PL_AddTextToPage(state.pageIndex, row, state.columnCount - 3, FormatReportVersionText(),
                     state.fonts.font5, 3, false, idPLTextJustifyRight);
}

}  // namespace varnel
