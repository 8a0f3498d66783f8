#include "core/Clock.h"

#include <ctime>

namespace varnel {
namespace {

class SystemClock final : public IClock {
 public:
  DateTime Now() const override {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
  }
};

SystemClock gSystemClock;
const IClock* gClock = &gSystemClock;

}  // namespace

void SetClock(const IClock* clock) { gClock = clock ? clock : &gSystemClock; }

DateTime Now() { return gClock->Now(); }

}  // namespace varnel
