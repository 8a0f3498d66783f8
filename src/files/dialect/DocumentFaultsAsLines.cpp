#include "files/dialect/DocumentFaultsAsLines.h"

#include "core/VbError.h"

namespace varnel {

int16_t DocumentFaultsAsLines::Handle(const std::string& location, const VbError& error,
                                      std::optional<bool> allowEmail, std::optional<bool> allowAbort) {
  switch (error.Number()) {
    case kErrInvalidProcedureCall:
    case kErrOverflow:
    case kErrSubscriptOutOfRange:
    case kErrTypeMismatch:
    case kErrInvalidUseOfNull:
      file_.AddError(location + ": " + error.Description());
      faultsFound_ = true;
      return kHandlerContinue;
    default:
      return PassOn(location, error, allowEmail, allowAbort);
  }
}

}  // namespace varnel
