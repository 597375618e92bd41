#pragma once

#include <string_view>

namespace fuzz {

// Ends the run as a finding: libFuzzer saves the input that broke the invariant.
[[noreturn]] void Fail(std::string_view invariant, std::string_view detail = {});

inline void Require(bool holds, std::string_view invariant, std::string_view detail = {}) {
  if (!holds) Fail(invariant, detail);
}

// A message fit for a terminal: one line, no control byte a quoted argument could have brought.
inline bool IsOneCleanLine(std::string_view message) {
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return !message.empty();
}

}  // namespace fuzz
