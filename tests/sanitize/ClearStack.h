// Overwrites the stack below the caller's frame. LeakSanitizer counts a block
// as reachable while any word it scans holds the block's address, the stale
// words below the live frames of a thread included: the frames of a call that
// has returned (a leaking function, the allocator it called, the unwinder
// that recorded its stack) keep their copies of the address until later calls
// write over them. Which of them the checks at exit write over depends on
// where the stack starts, so a leak control that returns into `main` is
// reported in some runs and not in others. Called after the leaking call has
// returned, this leaves no copy for the check at exit to find.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel_sanitize {

// Far deeper than the leaking calls reach: the unwinder that records full
// stacks (fast_unwind_on_malloc=0) and the loader's first binding of a symbol
// take a few kilobytes each.
inline constexpr std::size_t kClearedStackBytes = 256 * 1024;

// Never inlined, so that its array lies below the caller's frame; left out of
// AddressSanitizer's instrumentation, so that the array is on the thread's
// own stack and never on the sanitizer's separate stack of locals.
[[gnu::noinline]] __attribute__((no_sanitize("address"))) inline void ClearStackBelowCaller() {
  volatile std::uintptr_t words[kClearedStackBytes / sizeof(std::uintptr_t)];
  for (std::size_t i = 0; i < kClearedStackBytes / sizeof(std::uintptr_t); ++i) words[i] = 0;
}

}  // namespace varnel_sanitize
