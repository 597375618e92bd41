#pragma once

#include <cstddef>

#include "almanac/sky/segment_fit.h"

namespace tavrel::sky {

// The segments of the years most asked for, fitted from ERFA when the
// program was built (segment_table_generator): the first segment's index
// and the segments in order.
struct SegmentTable {
  long long First = 0;
  std::size_t Count = 0;
  const SegmentCoefficients* Segments = nullptr;
};
SegmentTable BuiltSegments();

}  // namespace tavrel::sky
