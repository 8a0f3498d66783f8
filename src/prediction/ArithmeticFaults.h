// The arithmetic a routine's numbers cannot give (a division by zero, an
// overflow, an invalid argument of a mathematical function), met where it
// happens and handed back to the routine, which names what it computed from
// as a calculation error of the speed instead of leaving the fault to the
// error report window. Faults of any other kind go on to the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/CriticalError.h"
#include "core/VbError.h"

namespace varnel {

inline bool IsArithmeticFault(int32_t number) {
  return number == kErrDivisionByZero || number == kErrOverflow || number == kErrInvalidProcedureCall;
}

// While it lives, an arithmetic fault that a called routine hands to the
// error handler leaves that routine (as the window's "leave" would) and is
// noted here; the first one's description is kept.
class ArithmeticFaultCatch final : public ScopedCriticalErrorHandler {
 public:
  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool> allowEmail,
                 std::optional<bool> allowAbort) override {
    if (!IsArithmeticFault(error.Number())) return PassOn(location, error, allowEmail, allowAbort);
    Note(error);
    return kLeave;
  }
  void Note(const VbError& error) {
    if (!first_) first_ = error.Description();
  }
  // The first fault's description ("Overflow"); none when none came.
  const std::optional<std::string>& First() const { return first_; }

 private:
  static constexpr int16_t kLeave = 0;
  std::optional<std::string> first_;
};

// Runs `body`. The first arithmetic fault it meets, raised by its own
// arithmetic or by a routine it calls, ends it; its description ("Overflow",
// "Division by zero") is returned, none when the body ran through. What the
// body computed is then not to be used.
template <class Body>
std::optional<std::string> FirstArithmeticFault(Body&& body) {
  ArithmeticFaultCatch caught;
  try {
    std::forward<Body>(body)();
  } catch (const VbError& error) {
    if (!IsArithmeticFault(error.Number())) throw;
    caught.Note(error);
  }
  return caught.First();
}

}  // namespace varnel
