// The error report window as the critical error handler reaches it.
#pragma once

#include "platform/modMVCriticalErrorHandler.h"

namespace varnel {

class QtCriticalErrorForm final : public ICriticalErrorForm {
 public:
  int16_t Show(const std::string& caption, const std::string& report, bool allowEmail, bool allowAbort,
               bool allowRetry) override;
  // Clears every pointer the program set (a wait cursor, say).
  void ResetMousePointer() override;
  void ProcessPendingEvents() override;
};

}  // namespace varnel
