#pragma once

#include <string_view>

#include "testing/usage_error.h"

namespace fuzz {

// Ends the run as a finding: libFuzzer saves the input that broke the invariant.
[[noreturn]] void Fail(std::string_view invariant, std::string_view detail = {});

inline void Require(bool holds, std::string_view invariant, std::string_view detail = {}) {
  if (!holds) Fail(invariant, detail);
}

// The checks of a message that the tests share.
using ::IsOneCleanLine;
using ::IsUsageError;

}  // namespace fuzz
