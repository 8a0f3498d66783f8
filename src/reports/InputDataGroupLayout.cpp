#include "reports/InputDataGroupLayout.h"

#include "core/VbError.h"
#include "reports/ReportTextFit.h"

namespace varnel {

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
  const int32_t column = CaptionColumn(half);
  const CaptionRowPlaces places = PlaceCaptionRow(state_, column, captionSpan_, ValueColumn(half), caption,
                                                  *fonts.caption, bracket, *fonts.caption);
  IReportControl& c = *state_.control;
  c.PL_AddTextToPage(state_.pageIndex, row, column, caption, *fonts.caption, places.captionSpan,
                     places.captionWraps);
  if (!bracket.empty())
    c.PL_AddTextToPage(state_.pageIndex, row, places.bracketColumn, bracket, *fonts.caption,
                       places.bracketSpan, places.bracketWraps, idPLTextJustifyRight);
  Value(half, row, value, *fonts.value);
}

void InputDataGroupLayout::Caption(Half half, int32_t row, const std::string& caption,
                                   const PLFontGroup& font) const {
  const int32_t column = CaptionColumn(half);
  state_.control->PL_AddTextToPage(state_.pageIndex, row, column, caption, font, captionSpan_,
                                   ReportTextOverflows(state_, caption, font, column, captionSpan_));
}

void InputDataGroupLayout::Value(Half half, int32_t row, const std::string& value,
                                 const PLFontGroup& font) const {
  const int32_t column = ValueColumn(half);
  const ReportTextPlace place = ReportPlaceText(state_, value, font, column, valueSpan_, CaptionColumn(half) + 4);
  state_.control->PL_AddTextToPage(state_.pageIndex, row, column, value,
                                   ReportFittingFont(state_, value, font, column, place.span, place.wraps),
                                   place.span, place.wraps);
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
