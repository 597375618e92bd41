#pragma once

#include <string>
#include <vector>

namespace tavrel {

// The bytes of a results file for a list of UTF-8 lines: each line in
// Windows-1251 followed by CR LF, the last one included.
std::string EncodeResultLines(const std::vector<std::string>& lines);

}  // namespace tavrel
