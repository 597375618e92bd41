#include "fuzz/check.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Fail(std::string_view invariant, std::string_view detail) {
  std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(invariant.size()), invariant.data());
  if (!detail.empty()) {
    // Escaped, so that a line end or a stray byte in the detail stays visible.
    std::fputs("  detail: \"", stderr);
    for (const char c : detail) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        std::fprintf(stderr, "\\%c", c);
      } else if (byte < 0x20 || byte == 0x7F) {
        std::fprintf(stderr, "\\x%02X", byte);
      } else {
        std::fputc(c, stderr);
      }
    }
    std::fputs("\"\n", stderr);
  }
  std::abort();
}

}  // namespace fuzz
