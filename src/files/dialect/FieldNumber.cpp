#include "files/dialect/FieldNumber.h"

#include <cmath>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "files/dialect/DialectText.h"

namespace varnel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A value shown in a message keeps to a line.
constexpr size_t kLongestNamedText = 40;

FieldNumber Unheld(std::string_view reason, std::string_view text) {
  FieldNumber field;
  field.unheld = reason;
  if (text.size() > kLongestNamedText) {
    size_t cut = kLongestNamedText;
    // Whole UTF-8 characters only.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    field.text = std::string(text.substr(0, cut)) + "...";
  } else {
    field.text = std::string(text);
  }
  return field;
}

}  // namespace

bool ReadsAsNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i == text.size()) return true;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

FieldNumber ReadFieldNumber(std::string_view text) {
  if (!ReadsAsNumber(text)) return Unheld(kNotANumber, text);
  FieldNumber field;
  try {
    field.value = LeadingNumber(text);
  } catch (const VbError& error) {
    if (error.Number() != kErrOverflow) throw;
    return Unheld(kOutOfRange, text);
  }
  return field;
}

FieldNumber ReadFieldWhole(std::string_view text, double lowest, double highest) {
  FieldNumber field = ReadFieldNumber(text);
  if (!field.Held()) return field;
  FieldNumber whole = WholeFieldOf(field.value, lowest, highest);
  if (!whole.Held()) whole.text = Unheld(kOutOfRange, text).text;
  return whole;
}

FieldNumber WholeFieldOf(double value, double lowest, double highest) {
  const double rounded = std::nearbyint(value);  // the default rounding: halves to even
  if (rounded >= lowest && rounded <= highest) return {rounded, {}, {}};
  return Unheld(kOutOfRange, RealText(value));
}

}  // namespace varnel
