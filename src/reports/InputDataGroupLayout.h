// The layout the input data groups (hull, appendage, environment, propulsor)
// share: a title row, the body rows created up front, two halves of five
// columns with grey section boxes, caption / bracket / value rows, and an
// outline frame with a divider between the halves.
#pragma once

#include <cstdint>
#include <string>

#include "reports/modReports.h"

namespace varnel {

// A caption font and a value font.
struct CaptionValueFonts {
  const PLFontGroup* caption;
  const PLFontGroup* value;
};

class InputDataGroupLayout {
 public:
  enum Half { kLeft = 0, kRight = 1 };

  // Writes the title row and creates `bodyRows` rows below it. The hull and
  // appendage groups span captions 3 and values 2 columns and draw the left
  // half's first section box without borders; the others span 2 and 1.
  InputDataGroupLayout(ReportState& state, const std::string& title, int16_t bodyRows,
                       int32_t captionSpan, int32_t valueSpan, bool borderlessFirstBox);

  int32_t first() const { return first_; }
  int32_t titleRow() const { return first_ - 1; }
  // The fonts used where a section's fonts never change (8 / 8 bold).
  CaptionValueFonts NormalFonts() const;

  // A section title on its grey box, on `row` of the half.
  void Section(Half half, int32_t row, const std::string& title) const;
  // Caption, the bracket text (when not empty, right-justified in the half's
  // third column) and the value on `row`. A caption never runs into the
  // bracket text or the value: where the page is too narrow for the row on
  // one line, the caption wraps (and the row grows); a value too wide for
  // its columns wraps in the rest of the half.
  void Row(Half half, int32_t row, const std::string& caption, const std::string& value,
           const std::string& bracket = "") const;
  void Row(Half half, int32_t row, const std::string& caption, const std::string& value,
           const std::string& bracket, CaptionValueFonts fonts) const;
  // A caption alone in the half's caption columns, wrapped where wider
  // than they are.
  void Caption(Half half, int32_t row, const std::string& caption, const PLFontGroup& font) const;
  // A value in the half's value columns; one too wide for them wraps in the
  // rest of the half, in a smaller font where a word is still too wide.
  void Value(Half half, int32_t row, const std::string& value, const PLFontGroup& font) const;
  // A text of the group's own in any column.
  void Text(int32_t row, int32_t column, const std::string& text, const PLFontGroup& font,
            int32_t span, PLTextJustify justify = idPLTextJustifyLeft) const;
  // The outline frame over every body row and the divider before column 5.
  void Close() const;

  static int32_t CaptionColumn(Half half) { return half == kLeft ? 0 : 5; }
  static int32_t BracketColumn(Half half) { return CaptionColumn(half) + 2; }
  static int32_t ValueColumn(Half half) { return CaptionColumn(half) + 3; }

 private:
  ReportState& state_;
  int16_t bodyRows_;
  int32_t captionSpan_;
  int32_t valueSpan_;
  bool borderlessFirstBox_;
  int32_t first_ = 0;
};

// "[" numerator symbol "/" denominator symbol " " ratio "]".
std::string RatioBracket(const std::string& numerator, const std::string& denominator,
                         const std::string& ratio);
// "[" symbol " " value "]".
std::string CoefficientBracket(const std::string& symbol, const std::string& value);
// A dimensional value: the formatted text, a blank and the unit label.
std::string WithUnit(const std::string& formatted, const std::string& unitLabel);

}  // namespace varnel
