#include "platform/modMVKeyPress.h"

#include <optional>
#include <string>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/AsciiText.h"
#include "platform/DataGrid.h"
#include "platform/DataGridText.h"

namespace varnel {

namespace {

constexpr int16_t kCtrlS = 19;
constexpr int16_t kBlank = 32;
constexpr int16_t kMinus = 45;
constexpr int16_t kComma = 44;
constexpr int16_t kPoint = 46;
constexpr int16_t kUpperE = 69;
constexpr int16_t kLowerE = 101;

class FocusedGridSink final : public IKeyStrokeSink {
 public:
  void Send(const KeyStroke& stroke) override {
    if (stroke.keyUp) return;
    if (DataGrid* grid = DataGrid::Focused()) grid->PostKeyDown(stroke.virtualKey);
  }
};

IKeyStrokeSink* gSink = nullptr;

IKeyStrokeSink& Sink() {
  static FocusedGridSink focusedGrid;
  return gSink ? *gSink : focusedGrid;
}

// Scan codes of the keys of a standard keyboard (set 1).
int32_t ScanCode(int32_t vk) {
  static constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                           0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                           0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (vk >= 'A' && vk <= 'Z') return kLetters[vk - 'A'];
  if (vk >= '1' && vk <= '9') return 0x02 + (vk - '1');
  if (vk == '0') return 0x0B;
  if (vk >= 112 && vk <= 121) return 0x3B + (vk - 112);  // F1 to F10
  switch (vk) {
    case 8: return 0x0E;    // Backspace
    case 9: return 0x0F;    // Tab
    case 13: return 0x1C;   // Enter
    case 16: return 0x2A;   // Shift
    case 17: return 0x1D;   // Ctrl
    case 18: return 0x38;   // Alt
    case 27: return 0x01;   // Escape
    case 32: return 0x39;   // Space
    case 33: return 0x49;   // Page Up
    case 34: return 0x51;   // Page Down
    case 35: return 0x4F;   // End
    case 36: return 0x47;   // Home
    case 37: return 0x4B;   // Left
    case 38: return 0x48;   // Up
    case 39: return 0x4D;   // Right
    case 40: return 0x50;   // Down
    case 45: return 0x52;   // Insert
    case 46: return 0x53;   // Delete
    case 122: return 0x57;  // F11
    case 123: return 0x58;  // F12
    default: return 0;
  }
}

int32_t CharacterOf(int32_t vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
  switch (vk) {
    case 8:
    case 9:
    case 13:
    case 27:
    case 32:
      return vk;
    default:
      return 0;
  }
}

// Numbers with "." as the decimal point and no grouping.
const NumberLocale& PointWithoutGroups() {
  static const NumberLocale locale = [] {
    NumberLocale point;
    point.groupSeparator = point.decimalSeparator;  // no grouping
    return point;
  }();
  return locale;
}

// The text with its last group filled up with zeros when it ends in a group
// of the user's locale not yet typed in full ("1.2" under a locale that
// groups with "." is tested as "1.200").
std::string WithLastGroupFilled(const std::string& text) {
  const NumberLocale& locale = CurrentLocale();
  const std::string& separator = locale.groupSeparator;
  if (separator.empty() || separator == locale.decimalSeparator) return text;
  const size_t at = text.rfind(separator);
  if (at == std::string::npos) return text;
  const size_t typed = text.size() - at - separator.size();
  const auto full = static_cast<size_t>(locale.groupSize);
  if (typed >= full || text.find_first_not_of("0123456789", at + separator.size()) != std::string::npos) return text;
  return text + std::string(full - typed, '0');
}

// Whether the text is (the start of) a number as GetDoubleFromString reads
// it whole: one of the user's locale, grouped as it groups, or else one with
// "." as its decimal point and no grouping.
bool ReadsAsTypedNumber(const std::string& text) {
  double value = 0;
  return ReadsAsLocaleNumber(text) || ReadsAsLocaleNumber(WithLastGroupFilled(text)) ||
         TryParseLocaleNumber(text, value, PointWithoutGroups());
}

// The text with its first "," or "." before any exponent as the decimal
// point and every other one left out: what the other keys are judged by
// once the separators typed make no number as they stand ("0,5" under a
// decimal point), which the end of the edit judges.
std::string WithSeparatorsAsOnePoint(const std::string& text) {
  std::string result;
  bool point = false;
  bool exponent = false;
  for (const char c : text) {
    exponent = exponent || c == 'e';
    if (c != ',' && c != '.') {
      result += c;
    } else if (!point && !exponent) {
      result += '.';
      point = true;
    }
  }
  return result;
}

// 1234567.5 grouped as the locale groups ("12,34,567.5" where the groups
// are of three digits and then of two).
std::string GroupedAsLocale(const NumberLocale& locale) {
  std::string digits = "1234567";
  std::string groups;
  for (int size = locale.groupSize; size > 0 && digits.size() > static_cast<size_t>(size);
       size = locale.higherGroupSize) {
    groups = locale.groupSeparator + digits.substr(digits.size() - size) + groups;
    digits.resize(digits.size() - size);
  }
  return digits + groups + locale.decimalSeparator + "5";
}

// Whether the text is a number of the user's locale, or one with "." as
// its decimal point, too large for a double.
bool TooLargeNumber(std::string_view text) {
  double value = 0;
  const NumberLocale& invariant = NumberLocale::Invariant();
  for (const NumberLocale* locale : {static_cast<const NumberLocale*>(&CurrentLocale()), &invariant}) {
    try {
      TryParseLocaleNumber(text, value, *locale);
    } catch (const VbError& error) {
      if (error.Number() == kErrOverflow) return true;
    }
  }
  return false;
}

}  // namespace

namespace {

// A whole text (blanks around it trimmed) read as a number: one of the
// user's locale, written as the user typed it, or else one with "." as its
// decimal point.
struct WholeNumber {
  double value = 0;
  bool asLocale = false;
};

std::optional<WholeNumber> ReadWholeNumber(std::string_view trimmed) {
  double value = 0;
  try {
    if (TryParseLocaleNumber(trimmed, value)) return WholeNumber{value, true};
    if (TryParseLocaleNumber(trimmed, value, NumberLocale::Invariant())) return WholeNumber{value == 0.0 ? 0.0 : value};
  } catch (...) {
    return std::nullopt;  // a number too large for a double
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TypedNumberText(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) return std::string(text);  // the cell emptied: its table says what that holds
  // A separator or a sign alone holds no digit, and no number.
  if (trimmed.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
  const std::optional<WholeNumber> number = ReadWholeNumber(trimmed);
  if (!number) return std::nullopt;
  return number->asLocale ? std::string(text) : FormatGeneral(number->value);
}

std::optional<double> TypedNumber(std::string_view text) {
  const std::optional<WholeNumber> number = ReadWholeNumber(TrimBlanks(text));
  if (!number) return std::nullopt;
  return number->value;
}

void ShowTypedNumberRefusal(const std::string& text) {
  if (TooLargeNumber(text)) {
    ShowWarningMessage(WarningKind::DataError, "Value [" + std::string(TrimBlanks(text)) + "] exceeds allowable range.",
                       "entering a number");
    return;
  }
  const NumberLocale& locale = CurrentLocale();
  constexpr double kExample = 12345.6;
  std::string message = "\"" + text + "\" is not a number as it stands. Type a number with \"" +
                        locale.decimalSeparator + "\" as its decimal point";
  const bool grouping = !locale.groupSeparator.empty() && locale.groupSeparator != locale.decimalSeparator;
  if (!grouping || (locale.groupSize == 3 && locale.higherGroupSize == 3)) {
    if (grouping) message += " and \"" + locale.groupSeparator + "\" between groups of three digits";
    message += " (" + FormatNumber(kExample, "#,##0.0", locale) + ")";
  } else {
    message += " and \"" + locale.groupSeparator + "\" between groups of digits (" + GroupedAsLocale(locale) +
               " or " + FormatNumber(1234567.5, "#,##0.0", locale) + ")";
  }
  if (locale.decimalSeparator != ".") message += ", or with \".\" as its decimal point (" +
                                                 FormatNumber(kExample, "0.0", NumberLocale::Invariant()) + ")";
  message += ".";
  ShowWarningMessage(WarningKind::DataError, message, "entering a number");
}

bool ReadsAsLocaleNumber(std::string_view text) {
  double value = 0;
  if (TryParseLocaleNumber(text, value)) return true;
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.size() < 2 || (trimmed.back() != '-' && trimmed.back() != '+')) return false;
  const std::string_view body = trimmed.substr(0, trimmed.size() - 1);
  if (body.front() == '-' || body.front() == '+') return false;
  return TryParseLocaleNumber(body, value);
}

void FilterNumericKeyPress(DataGrid* table, int16_t& keyAscii) {
  // Only a number cell's keys are judged, each once.
  if (table != nullptr && (!table->CurCell().NumberCell() || !table->CurCell().FirstFilterOfKey())) return;
  try {
    // The clipboard keys, and Escape, which ends the edit with the text from before it.
    if (keyAscii == kAsciiCtrlV || keyAscii == kAsciiCtrlC || keyAscii == kAsciiCtrlX || keyAscii == kAsciiEscape)
      return;
    if (keyAscii == kBlank) {
      keyAscii = 0;
      return;
    }
    if (keyAscii == kUpperE) keyAscii = kLowerE;
    if (keyAscii == kAsciiEnter) {
      keyAscii = 0;
      SendKeyStroke(kVkTab, true, false, false);
      return;
    }
    if (table == nullptr || keyAscii == kAsciiBackspace || keyAscii == kCtrlS) return;

    DataGridCurrentCell cell = table->CurCell();
    const std::string editValue = cell.EditValue();
    const int32_t selStart = cell.SelStart();
    const int32_t selLength = cell.SelLength();
    const int32_t length = CharCount(editValue);
    const std::string typed = CharFromCode(static_cast<uint16_t>(keyAscii));

    std::string candidate;
    if (selLength == length) {
      candidate = typed;
    } else {
      const int32_t tail = length - selStart - selLength;
      if (selStart < 0 || tail < 0) RaiseError(kErrInvalidProcedureCall);
      candidate = CharLeft(editValue, selStart) + typed + CharRight(editValue, tail);
    }

    std::string test = candidate;
    const size_t e = candidate.find('e');
    if (e == std::string::npos) {
      if (candidate == "-") {
        test = "-0";
      } else if (keyAscii == kMinus && editValue.find('-') != std::string::npos) {
        keyAscii = 0;
        return;
      } else if (keyAscii == kMinus) {
        cell.LetSelStart(0);  // the minus goes in front of the number
      } else if (keyAscii == DecimalSeparatorCode() && keyAscii != kPoint && candidate == typed) {
        // The locale's own separator first: the text becomes "0,", whose
        // "0" stands for no digit the user typed.
        cell.BeginEdit();
        cell.LetSuppliedEditValue("0", "0" + typed);
        test = "0" + typed + "0";
      }
    } else {
      // An exponent not yet typed (or its sign alone) is tested with a digit
      // in its place; none is put into the cell, so that the digits typed
      // next are the exponent ("1e5" is 1e5, not 1e50).
      std::string exponent = candidate.substr(e + 1);
      if (exponent.empty() || exponent == "-" || exponent == "+") exponent += "0";
      test = candidate.substr(0, e) + "e" + exponent;
    }
    // Each of "," and "." is the decimal point of one convention and groups
    // in the other: dropped, it would change the number. The whole text is
    // judged at the end of the edit.
    if (keyAscii == kComma || keyAscii == kPoint) return;
    if (!ReadsAsTypedNumber(test) && !ReadsAsTypedNumber(WithSeparatorsAsOnePoint(test))) keyAscii = 0;
  } catch (const VbError& error) {
    // A number too large for a double is a number still: the key reaches
    // the cell, and the end of the edit refuses the text.
    if (error.Number() != kErrOverflow) keyAscii = 0;
  } catch (...) {
    keyAscii = 0;
  }
}

void SetKeyStrokeSink(IKeyStrokeSink* sink) { gSink = sink; }

int32_t MapVirtualKey(int32_t code, int32_t mapType) {
  if (mapType == 0) return ScanCode(code);
  if (mapType == 2) return CharacterOf(code);
  return 0;
}

void SendKeyStroke(int32_t virtualKey, bool noKeyUp, bool noKeyDown, bool neverExtended) {
  const bool extended = !neverExtended && MapVirtualKey(virtualKey, 2) == 0;
  const int32_t scan = MapVirtualKey(virtualKey, 0);
  if (virtualKey < 0 || virtualKey > 255 || scan > 255) RaiseError(kErrOverflow, "SendKeyStroke");
  KeyStroke stroke{static_cast<uint8_t>(virtualKey), static_cast<uint8_t>(scan), extended, false};
  if (!noKeyDown) Sink().Send(stroke);
  if (!noKeyUp) {
    stroke.keyUp = true;
    Sink().Send(stroke);
  }
}

}  // namespace varnel
