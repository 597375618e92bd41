#include "almanac/window/result_announcement.h"

namespace tavrel {
namespace {

// The row of the last block's header: the block a recalculation appended
// last, after any that start-up left before it.
std::size_t LastBlockHeader(const std::vector<std::string>& lines) {
  std::size_t header = 0;
  // Every block but the last ends in an empty line with more lines after it.
  for (std::size_t row = 0; row + 1 < lines.size(); ++row) {
    if (lines[row].empty()) header = row + 1;
  }
  return header;
}

}  // namespace

std::size_t FirstResultRow(const std::vector<std::string>& lines) {
  const std::size_t header = LastBlockHeader(lines);
  const bool hasResult = header + 1 < lines.size() && !lines[header + 1].empty();
  return hasResult ? header + 1 : header;
}

std::string ResultAnnouncement(const std::vector<std::string>& lines) {
  const std::size_t header = LastBlockHeader(lines);
  std::string told;
  for (std::size_t row = header + 1; row < lines.size(); ++row) {
    if (lines[row].empty()) continue;
    if (!told.empty()) told += '\n';
    told += lines[row];
  }
  if (told.empty() && header < lines.size()) return lines[header];
  return told;
}

}  // namespace tavrel
