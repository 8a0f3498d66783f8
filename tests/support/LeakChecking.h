// Leak checking in the sanitizer build: `LeakCheckingOff` is a scope whose
// allocations LeakSanitizer does not report (nothing in other builds).
// Keep such a scope to the one call whose blocks are knowingly kept.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNEL_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VARNEL_LEAK_CHECKED 1
#endif

#ifdef VARNEL_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace varnel::test {

#ifdef VARNEL_LEAK_CHECKED
using LeakCheckingOff = __lsan::ScopedDisabler;
#else
struct LeakCheckingOff {
  LeakCheckingOff() {}  // user-provided, so a scope of it is not an unused variable
};
#endif

}  // namespace varnel::test
