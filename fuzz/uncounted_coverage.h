// Program code that an oracle runs (a screen drawn afresh to compare with,
// a fresh start to compare a restart with) is not the input's doing.  Its
// edges must not count: the fuzzer would keep inputs for what a check
// reached, and one input would cover more or less as the checks' caches
// happen to stand.  While an UncountedCoverage lives, the program's edge
// counters are kept aside; they are put back as they were when it ends.
#pragma once

#include <cstddef>
#include <cstring>

#include "screen_checks.h"

// The counters the compiler's coverage places in one section; the linker
// names its bounds.  Weak, so that a build without coverage still links.
extern "C" {
extern unsigned char __start___sancov_cntrs[] __attribute__((weak));
extern unsigned char __stop___sancov_cntrs[] __attribute__((weak));
}

namespace astroclock::fuzzing {

class UncountedCoverage {
 public:
  UncountedCoverage() {
    if (size_ > sizeof saved_) Fail("more edge counters than the coverage pause can keep");
    if (size_ > 0) std::memcpy(saved_, __start___sancov_cntrs, size_);
  }
  ~UncountedCoverage() {
    if (size_ > 0) std::memcpy(__start___sancov_cntrs, saved_, size_);
  }
  UncountedCoverage(const UncountedCoverage&) = delete;
  UncountedCoverage& operator=(const UncountedCoverage&) = delete;

 private:
  // One at a time: the checks do not nest.
  static inline unsigned char saved_[1 << 16];
  const std::size_t size_ = __start___sancov_cntrs != nullptr
                                ? static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs)
                                : 0;
};

}  // namespace astroclock::fuzzing
