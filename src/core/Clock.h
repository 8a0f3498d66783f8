// The clock the program reads its local date and time from; tests fix it.
#pragma once

namespace varnel {

struct DateTime {
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime Now() const = 0;
};

// Installs the clock (not owned; nullptr restores the system's local time).
void SetClock(const IClock* clock);
DateTime Now();

}  // namespace varnel
