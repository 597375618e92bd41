#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

// The first `count` lines of the fuzz input, cut at LF; a line the input does
// not reach is empty, and what follows the last line wanted is left out.
std::vector<std::string_view> InputLines(const std::uint8_t* data, std::size_t size, std::size_t count);

}  // namespace fuzz
