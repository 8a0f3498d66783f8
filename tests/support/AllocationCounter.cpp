#include "support/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gLiveBytes{0};
std::atomic<size_t> gPeakBytes{0};
std::atomic<size_t> gAllocatedBytes{0};

void* CountedAllocate(size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  const size_t usable = malloc_usable_size(p);
  gAllocatedBytes += usable;
  const size_t live = gLiveBytes += usable;
  size_t peak = gPeakBytes.load();
  while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
  }
  return p;
}

void CountedFree(void* p) {
  if (!p) return;
  gLiveBytes -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

namespace varnel::test {

PeakMemory::PeakMemory() : startLive_(gLiveBytes.load()), startAllocated_(gAllocatedBytes.load()) {
  gPeakBytes = startLive_;
}

size_t PeakMemory::Growth() const { return gPeakBytes.load() - startLive_; }

size_t PeakMemory::Allocated() const { return gAllocatedBytes.load() - startAllocated_; }

}  // namespace varnel::test

void* operator new(size_t size) { return CountedAllocate(size); }
void* operator new[](size_t size) { return CountedAllocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, size_t) noexcept { CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
