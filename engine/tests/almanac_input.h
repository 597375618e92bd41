#pragma once

#include <cstdint>
#include <string>

#include "engine/almanac_run.h"

namespace engine::testing {

// A field that shows its value as typed.
inline InputField Field(std::int32_t value) { return {std::to_string(value), value}; }

inline AlmanacInput Input(int latitude, int longitude, int zone, int day, int month, int year) {
  return {Field(latitude), Field(longitude), Field(zone), Field(day), Field(month), Field(year)};
}

}  // namespace engine::testing
