#include "platform/qt/QtPlatformServices.h"

namespace varnel {

QtPlatformServices::QtPlatformServices() {
  SetUserMessages(&messages_);
  SetCriticalErrorForm(&errorForm_);
  SetCalculationUi(&calculationUi_);
}

QtPlatformServices::~QtPlatformServices() {
  SetCalculationUi(nullptr);
  SetCriticalErrorForm(nullptr);
  SetUserMessages(nullptr);
}

}  // namespace varnel
