#include "platform/qt/UserNumberLocale.h"

#include <QLocale>

#include <string>

namespace varnel {

NumberLocale NumberLocaleOf(const QLocale& locale) {
  NumberLocale numbers;
  const std::string decimal = locale.decimalPoint().toStdString();
  numbers.decimalSeparator = decimal.empty() ? std::string(1, '.') : decimal;
  numbers.groupSeparator = locale.groupSeparator().toStdString();
  return numbers;
}

}  // namespace varnel
