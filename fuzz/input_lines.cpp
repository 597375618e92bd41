/*
 * Cuts raw bytes into `count` views of the caller's buffer, which must outlive them.
 */
#include "fuzz/input_lines.h"

namespace fuzz {

std::vector<std::string_view> InputLines(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> lines(count);
  for (std::string_view& line : lines) {
    const std::size_t end = text.find('\n');
    line = text.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and repeat the last line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

}  // namespace fuzz
