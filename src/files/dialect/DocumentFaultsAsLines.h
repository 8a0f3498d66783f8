// While a JSON document is read, a value of the document that a reader
// cannot take (a number or count out of range, a list or table where a value
// belongs, a null) is a fault of the file: it becomes a reading error line of
// the document, shown with the reader's own message, and the reader goes on
// with its next step. Any other error goes to the handler in place.
#pragma once

#include "core/CriticalError.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class DocumentFaultsAsLines final : public ScopedCriticalErrorHandler {
 public:
  explicit DocumentFaultsAsLines(clsMVFileJSON& file) : file_(file) {}

  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool> allowEmail,
                 std::optional<bool> allowAbort) override;
  // Whether a fault of the file became a line.
  bool FaultsFound() const { return faultsFound_; }

 private:
  clsMVFileJSON& file_;
  bool faultsFound_ = false;
};

}  // namespace varnel
