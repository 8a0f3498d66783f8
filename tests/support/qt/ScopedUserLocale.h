// The program's number locale as start-up takes it from a named locale
// ("de_DE"), for the test's life; the one before is put back after it.
#pragma once

#include <QLocale>

#include "app/UserNumberLocale.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"

namespace varnel::test {

class ScopedUserLocale {
 public:
  explicit ScopedUserLocale(const char* name) : saved_(CurrentLocale()) { Start(UserNumberLocale(QLocale(name))); }
  ~ScopedUserLocale() { Start(saved_); }
  ScopedUserLocale(const ScopedUserLocale&) = delete;
  ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

 private:
  static void Start(const NumberLocale& locale) {
    InitializeAllData(ProgramFolder() + ProgramFileName(), ProgramTitle(), locale);
  }
  NumberLocale saved_;
};

}  // namespace varnel::test
