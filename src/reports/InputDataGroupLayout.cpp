#include "reports/InputDataGroupLayout.h"

#include <algorithm>
#include <vector>

#include "core/VbError.h"

namespace varnel {
namespace {

// The control sets a text this far (mm) inside the edge of the cells it is
// justified to, and wraps a text within its cells less this on both sides.
constexpr double kTextInset = 0.5;
// The least room (mm) between a caption and the bracket text beside it.
constexpr double kCaptionGap = 1.0;

}  // namespace

InputDataGroupLayout::InputDataGroupLayout(ReportState& state, const std::string& title,
                                           int16_t bodyRows, int32_t captionSpan,
                                           int32_t valueSpan, bool borderlessFirstBox)
    : state_(state),
      bodyRows_(bodyRows),
      captionSpan_(captionSpan),
      valueSpan_(valueSpan),
      borderlessFirstBox_(borderlessFirstBox) {
  IReportControl& c = *state_.control;
  const int32_t titleRow = c.PL_AddRowToPage(state_.pageIndex);
  c.PL_AddTextToPage(state_.pageIndex, titleRow, 0, title, state_.fonts.font9Bold, 5);
  for (int16_t i = 0; i < bodyRows_; ++i) c.PL_AddRowToPage(state_.pageIndex);
  first_ = titleRow + 1;
}

CaptionValueFonts InputDataGroupLayout::NormalFonts() const {
  return {&state_.fonts.font8, &state_.fonts.font8Bold};
}

void InputDataGroupLayout::Section(Half half, int32_t row, const std::string& title) const {
  const int32_t column = CaptionColumn(half);
  Text(row, column, title, state_.fonts.font8Bold, captionSpan_);
  const bool top = !(borderlessFirstBox_ && half == kLeft && row == first_);
  const int16_t boxRow = CheckedInt16(static_cast<int64_t>(row));
  state_.control->PL_AddBoxToPage(state_.pageIndex, boxRow, CheckedInt16(int64_t{column}), boxRow,
                                  CheckedInt16(int64_t{column + 4}), 1, top, false, false, false,
                                  0, kReportGrey);
}

void InputDataGroupLayout::Row(Half half, int32_t row, const std::string& caption,
                               const std::string& value, const std::string& bracket) const {
  Row(half, row, caption, value, bracket, NormalFonts());
}

void InputDataGroupLayout::Row(Half half, int32_t row, const std::string& caption,
                               const std::string& value, const std::string& bracket,
                               CaptionValueFonts fonts) const {
  const RowPlaces places = PlaceRow(half, caption, bracket, fonts);
  state_.control->PL_AddTextToPage(state_.pageIndex, row, CaptionColumn(half), caption,
                                   *fonts.caption, places.captionSpan, places.captionWraps);
  if (!bracket.empty())
    state_.control->PL_AddTextToPage(state_.pageIndex, row, places.bracketColumn, bracket,
                                     *fonts.caption, places.bracketSpan, places.bracketWraps,
                                     idPLTextJustifyRight);
  Text(row, ValueColumn(half), value, *fonts.value, valueSpan_);
}

double InputDataGroupLayout::ColumnsWidth(int32_t column, int32_t span) const {
  double width = 0;
  for (int32_t c = column; c < column + span; ++c)
    width += state_.control->PL_GetCellWidth(state_.pageIndex, c, idPLUnitsMillimeter);
  return width;
}

double InputDataGroupLayout::TextWidth(const std::string& text, const PLFontGroup& font) const {
  return state_.control->PL_GetTextWidth(text, font, idPLUnitsMillimeter);
}

// As the control wraps a text in `available` mm: without the blanks at its
// ends, a line takes the next word at a blank while it stays narrower than
// that; a word wider than that stands alone on its line.
double InputDataGroupLayout::WrappedWidth(const std::string& text, const PLFontGroup& font,
                                          double available) const {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
  double widest = 0;
  std::string line;
  size_t start = 0;
  for (;;) {
    const size_t blank = trimmed.find(' ', start);
    const size_t length = blank == std::string::npos ? std::string::npos : blank - start;
    const std::string word = trimmed.substr(start, length);
    if (start == 0) {
      line = word;
    } else if (const std::string longer = line + " " + word; TextWidth(longer, font) < available) {
      line = longer;
    } else {
      widest = std::max(widest, TextWidth(line, font));
      line = word;
    }
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  return std::max(widest, TextWidth(line, font));
}

// The caption stands in the half's first columns, the bracket text ends
// where the value begins. The first of these that leaves the caption's
// lines clear of the bracket text's: both on one line in the spans of the
// group; the caption wrapped in fewer columns; then the bracket text
// wrapped too, in the columns before the value, the widest first.
InputDataGroupLayout::RowPlaces InputDataGroupLayout::PlaceRow(Half half, const std::string& caption,
                                                               const std::string& bracket,
                                                               CaptionValueFonts fonts) const {
  const PLFontGroup& font = *fonts.caption;
  const int32_t column = CaptionColumn(half);
  const int32_t beforeValue = ValueColumn(half) - column;
  const double room = ColumnsWidth(column, captionSpan_);
  const double valueStart = ColumnsWidth(column, beforeValue);
  // The text's width in its columns: wrapped in them less the insets, or on one line.
  const auto widthIn = [&](const std::string& text, int32_t from, int32_t span, bool wraps) {
    return wraps ? WrappedWidth(text, font, ColumnsWidth(from, span) - 2 * kTextInset) : TextWidth(text, font);
  };
  const auto captionEnd = [&](const RowPlaces& places) {
    return kTextInset + widthIn(caption, column, places.captionSpan, places.captionWraps);
  };
  if (bracket.empty()) {
    RowPlaces places{captionSpan_, false, 0, 0, false};
    places.captionWraps = captionEnd(places) > room - kTextInset;
    return places;
  }
  const auto bracketStart = [&](const RowPlaces& places) {
    return valueStart - kTextInset - widthIn(bracket, places.bracketColumn, places.bracketSpan, places.bracketWraps);
  };
  const auto clear = [&](const RowPlaces& places) {
    return captionEnd(places) + kCaptionGap <= bracketStart(places);
  };
  std::vector<RowPlaces> choices{{captionSpan_, false, BracketColumn(half), 1, false}};
  for (int32_t span = captionSpan_; span >= 1; --span)
    choices.push_back({span, true, BracketColumn(half), 1, false});
  for (int32_t bracketSpan = beforeValue; bracketSpan >= 1; --bracketSpan)
    for (int32_t span = captionSpan_; span >= 1; --span)
      choices.push_back({span, true, column + beforeValue - bracketSpan, bracketSpan, true});
  for (const RowPlaces& places : choices)
    if (clear(places)) return places;
  return choices.back();
}

void InputDataGroupLayout::Text(int32_t row, int32_t column, const std::string& text,
                                const PLFontGroup& font, int32_t span,
                                PLTextJustify justify) const {
  state_.control->PL_AddTextToPage(state_.pageIndex, row, column, text, font, span, false, justify);
}

void InputDataGroupLayout::Close() const {
  const int16_t top = CheckedInt16(static_cast<int64_t>(first_));
  const int16_t bottom = CheckedInt16(static_cast<int64_t>(first_) + bodyRows_ - 1);
  IReportControl& c = *state_.control;
  c.PL_AddBoxToPage(state_.pageIndex, top, 0, bottom, 9, 2);
  c.PL_AddBoxToPage(state_.pageIndex, top, 5, bottom, 5, 2, false, true, false, false);
}

std::string RatioBracket(const std::string& numerator, const std::string& denominator,
                         const std::string& ratio) {
  return "[" + numerator + "/" + denominator + " " + ratio + "]";
}

std::string CoefficientBracket(const std::string& symbol, const std::string& value) {
  return "[" + symbol + " " + value + "]";
}

std::string WithUnit(const std::string& formatted, const std::string& unitLabel) {
  return formatted + " " + unitLabel;
}

}  // namespace varnel
