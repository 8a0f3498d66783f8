// The program's numbers as they are when it starts under a system locale
// ("de_DE.UTF-8": "," decimal and "." grouping; "fr_FR.UTF-8": "," and a
// blank), for the life of the object: the separators the formatter, the
// reader and the key filter use. The locale from before comes back after.
#pragma once

#include <QLocale>
#include <QString>

#include <string>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/qt/UserNumberLocale.h"

namespace varnel::test {

class ScopedUserLocale {
 public:
  explicit ScopedUserLocale(const std::string& name) : previous_(CurrentLocale()) {
    Install(NumberLocaleOf(QLocale(QString::fromStdString(name))));
  }
  ~ScopedUserLocale() { Install(previous_); }
  ScopedUserLocale(const ScopedUserLocale&) = delete;
  ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

  // `text` written with "." as the decimal point, in this locale's convention.
  static std::string Local(std::string text) {
    for (size_t i = text.find('.'); i != std::string::npos; i = text.find('.', i + 1)) {
      text.replace(i, 1, CurrentLocale().decimalSeparator);
      i += CurrentLocale().decimalSeparator.size() - 1;
    }
    return text;
  }

 private:
  static void Install(const NumberLocale& locale) {
    InitializeAllData(ProgramFolder() + ProgramFileName(), ProgramTitle(), locale);
  }
  NumberLocale previous_;
};

}  // namespace varnel::test
