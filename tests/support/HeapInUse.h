// The bytes the program's heap has handed out and not taken back (glibc's
// count of chunks in use, mapped blocks included): for the tests and
// benchmarks that bound what a repeated step keeps.
#pragma once

#include <malloc.h>

namespace varnel::test {

inline double HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

}  // namespace varnel::test
