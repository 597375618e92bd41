#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavrel {

// The row a screen reader hears first on entering the list: the last block's
// first result, or its header when it has none.
std::size_t FirstResultRow(const std::vector<std::string>& lines);

// What a screen reader tells after a recalculation: the list's lines after the
// header, the risings, settings and summary as the list words them, one a
// line, without the empty line that closes the block. A run that ended at a
// fault, with its header alone, is told by its header.
std::string ResultAnnouncement(const std::vector<std::string>& lines);

}  // namespace tavrel
