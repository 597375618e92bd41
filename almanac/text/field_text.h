#pragma once

#include <cstdint>
#include <string>

#include "engine/almanac_run.h"

namespace tavrel {

// A field holding a number the program set rather than a text typed: the
// number's own text and its value, as the window's field would hold them.
inline engine::InputField FieldOf(std::int32_t value) { return {std::to_string(value), value}; }

}  // namespace tavrel
