#pragma once

#include <string>
#include <string_view>

// A message fit for a terminal: one line, no control byte a quoted argument could have brought.
inline bool IsOneCleanLine(std::string_view message) {
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return !message.empty();
}

// A usage error as the command lines print it: "PROGRAM: fault" on one clean line, then the
// pointer to the help, each line ending in a newline.
inline bool IsUsageError(std::string_view text, std::string_view program) {
  const std::string hint = "Try '" + std::string(program) + " --help'.\n";
  if (!text.ends_with(hint)) return false;
  std::string_view fault = text.substr(0, text.size() - hint.size());
  if (!fault.ends_with('\n')) return false;
  fault.remove_suffix(1);
  return fault.starts_with(std::string(program) + ": ") && IsOneCleanLine(fault);
}
