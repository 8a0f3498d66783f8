#include "platform/qt/UserNumberLocale.h"

#include <QLocale>
#include <QStringList>

#include <string>

namespace varnel {

NumberLocale NumberLocaleOf(const QLocale& locale) {
  NumberLocale numbers;
  const std::string decimal = locale.decimalPoint().toStdString();
  numbers.decimalSeparator = decimal.empty() ? std::string(1, '.') : decimal;
  numbers.groupSeparator = locale.groupSeparator().toStdString();
  // Qt keeps the sizes of the groups to itself: they are read off a number
  // it writes (1,23,45,67,890 where groups are of 3 and then of 2).
  const QString separator = locale.groupSeparator();
  if (!separator.isEmpty()) {
    const QStringList groups = locale.toString(1234567890LL).split(separator);
    if (groups.size() >= 3) {
      numbers.groupSize = static_cast<int>(groups.back().size());
      numbers.higherGroupSize = static_cast<int>(groups[groups.size() - 2].size());
    }
  }
  return numbers;
}

}  // namespace varnel
