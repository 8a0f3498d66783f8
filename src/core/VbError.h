// The run-time error of the program: the error number the rest of the
// program and the error report know, with its standard description.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace varnel {

// Standard run-time error numbers used across the program.
enum VbErrorNumber : int32_t {
  kErrReturnWithoutGoSub = 3,
  kErrInvalidProcedureCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscriptOutOfRange = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrBadFileName = 52,
  kErrFileNotFound = 53,
  kErrFileAlreadyOpen = 55,
  kErrInputPastEnd = 62,
  kErrPermissionDenied = 70,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
  kErrObjectNotSet = 91,
  kErrInvalidUseOfNull = 94,
};

// The standard description of an error number ("Overflow" for 6);
// "Application-defined or object-defined error" for numbers it does not know.
std::string VbErrorDescription(int32_t number);

class VbError : public std::runtime_error {
 public:
  explicit VbError(int32_t number, std::string source = {}, std::string description = {},
                   int32_t lastDllError = 0);

  int32_t Number() const { return number_; }
  const std::string& Description() const { return description_; }
  const std::string& Source() const { return source_; }
  int32_t LastDllError() const { return lastDllError_; }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
  int32_t lastDllError_;
};

// Raises the run-time error `number` with its standard description.
[[noreturn]] void RaiseError(int32_t number, std::string source = {});

// A run-time error from a system call: the description names the call, the
// last system error is errno.
[[noreturn]] void RaiseSystemError(int32_t number, std::string source, int systemError);

// Turns any exception caught in a `catch (...)` block into the program's
// run-time error with its standard description and the program's title as
// source: an index outside a container becomes 9, running out of memory 7,
// anything else 5. No text of the standard library reaches a user.
VbError CurrentExceptionAsVbError();

// Checked arithmetic for the routines whose description names the error they raise.
int16_t CheckedInt16(double value);      // rounds halves to even; raises 6 outside -32768..32767
int16_t CheckedInt16(int64_t value);     // raises 6 outside -32768..32767
int32_t CheckedInt32(double value);      // rounds halves to even; raises 6 outside the 32-bit range
double CheckedDivide(double numerator, double denominator);  // raises 11 on a zero denominator, 6 on overflow
double CheckedLog(double x);             // natural logarithm; raises 5 for x <= 0
double CheckedFinite(double value);      // raises 6 for an infinity, 5 for NaN

}  // namespace varnel
