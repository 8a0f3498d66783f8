// How a report text fits the columns it is placed in, measured through the
// control: widths in mm of columns and of texts on one line or wrapped, and
// where a text too wide for its columns goes instead (wrapped, in more
// columns, in a smaller font), so that no text prints over another or past
// the margins at any page width the page setups take.
#pragma once

#include <cstdint>
#include <string>

#include "reports/modReports.h"

namespace varnel {

// The control sets a text this far (mm) inside the edge of the cells it is
// justified to, and wraps a text within its cells less this on both sides.
inline constexpr double kReportTextInset = 0.5;

// Of `span` columns from `column` of the current page.
double ReportColumnsWidth(const ReportState& state, int32_t column, int32_t span);
// The same in twips.
double ReportColumnsWidthTwips(const ReportState& state, int32_t column, int32_t span);
// Of the text on one line.
double ReportTextWidth(const ReportState& state, const std::string& text, const PLFontGroup& font);
// Of the widest line of the text wrapped as the control wraps it in
// `available` mm: at blanks and line feeds, a word wider than that alone on
// its line.
double ReportWrappedWidth(const ReportState& state, const std::string& text, const PLFontGroup& font,
                          double available);
// The text is wider on one line than its columns less the insets.
bool ReportTextOverflows(const ReportState& state, const std::string& text, const PLFontGroup& font,
                         int32_t column, int32_t span);
// The font the text is set in within its columns (wrapped when `wraps`):
// `font`, or where a word of it is wider than the columns, the largest of
// the report's smaller fonts of its weight (7, then 5) in which it fits, the
// smallest when none does.
const PLFontGroup& ReportFittingFont(const ReportState& state, const std::string& text,
                                     const PLFontGroup& font, int32_t column, int32_t span, bool wraps);

// The text as it stands when it fits its columns on one line; otherwise
// broken into lines that fit them (at blanks and line feeds, a word wider
// than the columns between its characters), joined by line feeds, at most
// `maxLines` of them: a longer text ends its last line with "...".
std::string ReportTextWithinLines(const ReportState& state, const std::string& text, const PLFontGroup& font,
                                  int32_t column, int32_t span, int32_t maxLines);

// A text, its columns and whether it wraps there.
struct ReportTextPlace {
  int32_t span;
  bool wraps;
};
// A text from `column` in `span` columns, on one line when it fits there;
// otherwise wrapped in the columns up to `lastColumn`.
ReportTextPlace ReportPlaceText(const ReportState& state, const std::string& text, const PLFontGroup& font,
                                int32_t column, int32_t span, int32_t lastColumn);

// Where a row's caption and bracket text stand: the caption from its first
// column, the bracket text (right-justified) ending where the value begins.
struct CaptionRowPlaces {
  int32_t captionSpan;
  bool captionWraps;
  int32_t bracketColumn;
  int32_t bracketSpan;
  bool bracketWraps;
};
// The first of these that leaves the caption's lines clear of the bracket
// text's: both on one line, the caption in `captionSpan` columns and the
// bracket text in the column before the value; the caption wrapped in fewer
// columns; then the bracket text wrapped too, in the columns before the
// value, the widest first. Without a bracket text the caption wraps where
// it is wider than its columns.
CaptionRowPlaces PlaceCaptionRow(const ReportState& state, int32_t captionColumn, int32_t captionSpan,
                                 int32_t valueColumn, const std::string& caption,
                                 const PLFontGroup& captionFont, const std::string& bracket,
                                 const PLFontGroup& bracketFont);

}  // namespace varnel
