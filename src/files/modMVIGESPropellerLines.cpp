// The line formatters of the IGES propeller export: the fixed 80-column
// records, the sequence counters and the numbers inside parameter text.
#include <charconv>
#include <cmath>

#include "core/Clock.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "files/modMVIGESPropeller.h"

namespace varnel {

namespace {

constexpr size_t kIGESParameterWidth = 65;
constexpr char kCrLf[] = "\r\n";

std::string Digits(int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string FormatIGESNumberRightJustified(int32_t Value, int16_t Width) {
  const std::string digits = Digits(Value);
  if (Width < 0 || digits.size() > static_cast<size_t>(Width)) {
    RaiseError(kErrInvalidProcedureCall, "FormatIGESNumberRightJustified");
  }
  return std::string(static_cast<size_t>(Width) - digits.size(), ' ') + digits;
}

std::string FormatIGESLineEnd(std::string_view SectionLetter, int16_t& SequenceNumber) {
  std::string line = std::string(SectionLetter) + FormatIGESNumberRightJustified(SequenceNumber, 7) + kCrLf;
  if (SequenceNumber == INT16_MAX) RaiseError(kErrOverflow, "FormatIGESLineEnd");
  ++SequenceNumber;
  return line;
}

std::string FormatIGESStartLine(std::string_view SectionLetter, int16_t SequenceNumber) {
  return std::string(72, ' ') + FormatIGESLineEnd(SectionLetter, SequenceNumber);
}

std::string IGESDateStamp() {
  return FormatDateTime(Now(), "yymmdd.hhmmss", NumberLocale::Invariant());
}

std::string FormatIGESUnitsParameters(int32_t UnitsIndex) {
  // Flag, name, line weight gradations and the heaviest line weight, which is
  // 0.01 inch in every unit.
  static constexpr std::string_view kUnitsText[] = {
      "4,2HFT,1,0.00083333333D0",
      "6,1HM,1,0.000254D0",
      "1,4HINCH,1,0.01D0",
      "2,2HMM,1,0.254D0",
  };
  if (UnitsIndex < 0 || UnitsIndex > 3) RaiseError(kErrInvalidProcedureCall, "FormatIGESUnitsParameters");
  std::string text = std::string(kUnitsText[UnitsIndex]) + ",13H" + IGESDateStamp() + ",";
  text.resize(66, ' ');
  return text;
}

std::string FormatIGESNumber(double Value) {
  std::string unusedPattern;
  return FormatNumberDecimalPoint(SetSignificantDigits(CheckedFinite(Value), 6, unusedPattern),
                                  "#####0.0#####");
}

std::string FormatIGESParameterLine(std::string_view Text, int16_t DEPointer,
                                    int16_t& PSequenceNumber) {
  if (Text.size() > kIGESParameterWidth || DEPointer < 0) {
    RaiseError(kErrInvalidProcedureCall, "FormatIGESParameterLine");
  }
  std::string pointer = Digits(DEPointer);
  std::string line(Text);
  line.resize(kIGESParameterWidth, ' ');
  line += std::string(7 - pointer.size(), '0') + pointer;
  return line + FormatIGESLineEnd("P", PSequenceNumber);
}

std::string FormatIGESCoordinateLine(int16_t DEPointer, int16_t& PSequenceNumber, double X,
                                     double Y, std::optional<double> Z) {
  std::string text = FormatIGESNumber(X) + "D0," + FormatIGESNumber(Y) + "D0,";
  if (Z) text += FormatIGESNumber(*Z) + "D0,";
  return FormatIGESParameterLine(text, DEPointer, PSequenceNumber);
}

std::string FormatIGESCoordinateLineRotated(int16_t DEPointer, int16_t& PSequenceNumber, double X,
                                            double Y, double Z, double Angle) {
  return FormatIGESCoordinateLine(DEPointer, PSequenceNumber, X, RotateCoordinateX(Y, Z, Angle),
                                  RotateCoordinateY(Y, Z, Angle));
}

double RotateCoordinateX(double A, double B, double Angle) {
  return A * std::cos(Angle) - B * std::sin(Angle);
}

double RotateCoordinateY(double A, double B, double Angle) {
  return B * std::cos(Angle) + A * std::sin(Angle);
}

}  // namespace varnel
