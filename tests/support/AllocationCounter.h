// Memory as a test binary sees it: the binaries that link
// AllocationCounter.cpp replace operator new and delete with versions that
// count the bytes held and allocated, so a test can bound what a routine
// takes without looking at the clock.
#pragma once

#include <cstddef>

namespace varnel::test {

// The most the heap grew above what it held when the object was made, and
// everything allocated meanwhile (whether freed again or not).
class PeakMemory {
 public:
  PeakMemory();
  size_t Growth() const;
  size_t Allocated() const;

 private:
  size_t startLive_;
  size_t startAllocated_;
};

}  // namespace varnel::test
