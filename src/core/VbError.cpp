#include "core/VbError.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/modMVAllData.h"

namespace varnel {

std::string VbErrorDescription(int32_t number) {
  switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "This array is fixed or temporarily locked";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 14: return "Out of string space";
    case 16: return "Expression too complex";
    case 17: return "Can't perform requested operation";
    case 18: return "User interrupt occurred";
    case 20: return "Resume without error";
    case 28: return "Out of stack space";
    case 35: return "Sub or Function not defined";
    case 47: return "Too many DLL application clients";
    case 48: return "Error in loading DLL";
    case 49: return "Bad DLL calling convention";
    case 51: return "Internal error";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 94: return "Invalid use of Null";
    default: return "Application-defined or object-defined error";
  }
}

VbError::VbError(int32_t number, std::string source, std::string description, int32_t lastDllError)
    : std::runtime_error(description.empty() ? VbErrorDescription(number) : description),
      number_(number),
      source_(std::move(source)),
      description_(description.empty() ? VbErrorDescription(number) : std::move(description)),
      lastDllError_(lastDllError) {}

void RaiseError(int32_t number, std::string source) { throw VbError(number, std::move(source)); }

void RaiseSystemError(int32_t number, std::string source, int systemError) {
  std::string description = VbErrorDescription(number);
  if (systemError != 0) description += " (" + std::string(std::strerror(systemError)) + ")";
  throw VbError(number, std::move(source), std::move(description), systemError);
}

VbError CurrentExceptionAsVbError() {
  try {
    throw;
  } catch (const VbError& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return VbError(kErrOutOfMemory, ProgramTitle());
  } catch (const std::length_error&) {
    return VbError(kErrOutOfMemory, ProgramTitle());
  } catch (const std::out_of_range&) {
    return VbError(kErrSubscriptOutOfRange, ProgramTitle());
  } catch (...) {
    // The library's own words ("vector::_M_range_check...") mean nothing
    // to a user: the error number's standard description stands instead.
    return VbError(kErrInvalidProcedureCall, ProgramTitle());
  }
}

int16_t CheckedInt16(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -32768.0 && r <= 32767.0)) RaiseError(kErrOverflow);
  return static_cast<int16_t>(r);
}

int16_t CheckedInt16(int64_t value) {
  if (value < -32768 || value > 32767) RaiseError(kErrOverflow);
  return static_cast<int16_t>(value);
}

int32_t CheckedInt32(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) RaiseError(kErrOverflow);
  return static_cast<int32_t>(r);
}

double CheckedDivide(double numerator, double denominator) {
  if (denominator == 0.0) RaiseError(kErrDivisionByZero);
  return CheckedFinite(numerator / denominator);
}

double CheckedLog(double x) {
  if (!(x > 0.0)) RaiseError(kErrInvalidProcedureCall);
  return std::log(x);
}

double CheckedFinite(double value) {
  if (std::isnan(value)) RaiseError(kErrInvalidProcedureCall);
  if (std::isinf(value)) RaiseError(kErrOverflow);
  return value;
}

}  // namespace varnel
