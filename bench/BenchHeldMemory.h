// What a repeated command keeps: the heap bytes in use (glibc's count of
// the chunks handed out, mapped blocks included) and the process's
// anonymous resident memory, read before and after the benchmark's loop.
// Take the first reading after a few rounds of warming up, so that what the
// first rounds make once (caches, fonts, pictures) is not counted:
//
//   for (int i = 0; i < 5; ++i) RunCommand();
//   const varnel::bench::HeldMemory held;
//   for (auto _ : state) RunCommand();
//   held.Report(state, "Calculate");
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "support/HeapInUse.h"

namespace varnel::bench {

// RssAnon of /proc/self/status, in bytes; 0 where the system has none.
inline double AnonymousResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "RssAnon:") {
      int64_t kilobytes = 0;
      status >> kilobytes;
      return 1024.0 * static_cast<double>(kilobytes);
    }
    std::getline(status, key);
  }
  return 0;
}

class HeldMemory {
 public:
  HeldMemory() : heap_(test::HeapBytesInUse()), anonymous_(AnonymousResidentBytes()) {}

  // Counters "heap_bytes_held_per_<what>" and "anon_bytes_held_per_<what>":
  // the growth over the loop divided by its iterations (close to zero when
  // each round frees what the round before it made).
  void Report(benchmark::State& state, const std::string& what) const {
    const double rounds = static_cast<double>(state.iterations());
    if (rounds <= 0) return;
    state.counters["heap_bytes_held_per_" + what] = (test::HeapBytesInUse() - heap_) / rounds;
    state.counters["anon_bytes_held_per_" + what] = (AnonymousResidentBytes() - anonymous_) / rounds;
  }

 private:
  double heap_;
  double anonymous_;
};

}  // namespace varnel::bench
