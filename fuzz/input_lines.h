#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

// The fuzz input as text, cut at every LF; the pieces hold no LF, and an input
// ending in LF has no empty piece after it.
std::vector<std::string_view> InputLines(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
