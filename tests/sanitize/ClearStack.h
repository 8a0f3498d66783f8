// Runs a call and then overwrites the stack it used. LeakSanitizer counts a
// block as reachable while any word it scans holds the block's address, the
// stale words below the live frames of a thread included: the frames of a
// call that has returned (a leaking function, the allocator it called, the
// unwinder that recorded its stack) keep their copies of the address until
// later calls write over them. Which of them the check at exit writes over
// depends on where the stack starts and on how each frame is laid out, so a
// leak control left to that check is reported in some runs and not in others.
// Run through RunOnClearedStack, the call leaves no copy on the stack.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel_sanitize {

namespace detail {

// Far deeper than the leaking calls reach: the unwinder that records full
// stacks (fast_unwind_on_malloc=0) and the loader's first binding of a symbol
// take a few kilobytes each.
inline constexpr std::size_t kClearedStackBytes = 256 * 1024;
// Far more than a frame's own words (return address, saved registers,
// padding), which its locals never cover.
inline constexpr std::size_t kCushionBytes = 4096;

// Both are left out of AddressSanitizer's instrumentation, so that their
// arrays lie on the thread's own stack and never on the sanitizer's separate
// stack of locals, and never inlined, so that the arrays lie below the
// caller's frame.

// Calls `run` beneath a cushion of stack that nothing writes: every frame of
// the call lies deeper than the first words under the caller's frame.
template <typename Run>
[[gnu::noinline]] __attribute__((no_sanitize("address"))) int RunBelowCushion(Run& run) {
  unsigned char cushion[kCushionBytes];
  asm volatile("" : : "r"(cushion) : "memory");
  const int status = run();
  asm volatile("" : : "r"(cushion) : "memory");  // the cushion outlives the call
  return status;
}

// Writes zeros over the stack below the caller's frame, but for the first
// words of its own frame: those lay in the cushion while `run` ran.
[[gnu::noinline]] __attribute__((no_sanitize("address"))) inline void ClearStackBelowCaller() {
  std::uintptr_t words[kClearedStackBytes / sizeof(std::uintptr_t)];
  for (std::uintptr_t& word : words) word = 0;
  asm volatile("" : : "r"(words) : "memory");  // the zeros must reach the stack
}

}  // namespace detail

// Returns what `run` returns, once every frame `run` made is overwritten.
template <typename Run>
[[gnu::noinline]] int RunOnClearedStack(Run run) {
  const int status = detail::RunBelowCushion(run);
  detail::ClearStackBelowCaller();
  return status;
}

}  // namespace varnel_sanitize
