#pragma once
// Shared by the fuzz targets.

#include <cstdio>

// The decoders report every rejected entry on standard error; a fuzzer
// rejects almost every input, so those lines go nowhere. The sanitizers and
// the fuzzer write their reports to file descriptor 2 themselves and are not
// affected.
inline void silence_entry_reports() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  if (sink != nullptr) stderr = sink;
}

// Stops the run with a finding when an invariant fails.
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) __builtin_trap(); \
  } while (0)
