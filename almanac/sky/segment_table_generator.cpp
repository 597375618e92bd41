// Writes the C++ source of BuiltSegments: the sun's Chebyshev segments from
// 1900 to 2400, fitted from ERFA (FitSegment), each coefficient as a
// hexadecimal literal so that the program reads the bits fitted here.
//   segment_table_generator OUTPUT.cpp
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "almanac/sky/segment_fit.h"

namespace {

// 1900-01-01 and 2400-01-01 at 0 h, days from J2000.0.
constexpr double kFirstDay = -36524.5;
constexpr double kLastDay = 146096.5;

// Stops at the first write that fails and returns false, leaving errno for main to report.
bool WriteTable(std::FILE* out) {
  const long long first = tavrel::sky::SegmentIndexOf(kFirstDay);
  // The last segment is included: -36524.5 / 48 floors to -761 and 146096.5 / 48 to 3043, so 3805
  // segments are written, and both end days lie inside the table.
  const long long last = tavrel::sky::SegmentIndexOf(kLastDay);
  if (std::fprintf(out,
                   "// Made by segment_table_generator from ERFA when the program was built.\n"
                   "#include \"almanac/sky/segment_table.h\"\n\n"
                   "namespace tavrel::sky {\nnamespace {\n\n"
                   "constexpr SegmentCoefficients kSegments[] = {\n") < 0)
    return false;
  for (long long index = first; index <= last; ++index) {
    const tavrel::sky::SegmentCoefficients segment = tavrel::sky::FitSegment(index);
    // Two braces, one for the outer std::array and one for the array inside it; each axis then
    // needs a single pair.
    if (std::fputs("    {{", out) < 0) return false;
    for (const auto& axis : segment) {
      if (std::fputs("{", out) < 0) return false;
      for (const double c : axis) {
        if (std::fprintf(out, "%a,", c) < 0) return false;
      }
      if (std::fputs("},", out) < 0) return false;
    }
    if (std::fputs("}},\n", out) < 0) return false;
  }
  return std::fprintf(
             out,
             "};\n\n}  // namespace\n\n"
             "SegmentTable BuiltSegments() { return {%lldLL, sizeof kSegments / sizeof kSegments[0], "
             "kSegments}; }\n\n}  // namespace tavrel::sky\n",
             first) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: segment_table_generator OUTPUT.cpp\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::fprintf(stderr, "segment_table_generator: %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  const bool written = WriteTable(out);
  // Kept before fclose, which may overwrite errno.
  const int writeError = errno;
  // fclose stands first in the condition so that the file is closed even after a failed write; its
  // own failure counts too, since buffered text may reach the disk only here.
  if (std::fclose(out) != 0 || !written) {
    std::fprintf(stderr, "segment_table_generator: %s: %s\n", argv[1],
                 std::strerror(written ? errno : writeError));
    // A partial file is removed, so that a later build step cannot take it for a finished table.
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
