#include "almanac/zones/zone_links.h"

#include <algorithm>
#include <cstring>

#include "almanac/text/place_name_fold.h"
#include "almanac/zones/zone_files.h"
#include "platform/text/file_bytes.h"

namespace tavrel {
namespace {

constexpr const char* kCompiledDatabase = "tzdata.zi";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The next word of `line` at or after `at`, words being separated by spaces or tabs.
std::string_view NextWord(std::string_view line, std::size_t& at) {
  const std::size_t start = line.find_first_not_of(" \t", at);
  if (start == std::string_view::npos) {
    at = line.size();
    return {};
  }
  const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
  at = end;
  return line.substr(start, end - start);
}

// Where the first link line at or after the line start `at` has its "L": the line's first word, followed
// by a blank. Only the lines' first bytes are looked at, so that the rules and zones between cost little.
std::size_t NextLinkLine(std::string_view text, std::size_t at) {
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at + 1 < text.size() && text[at] == 'L' && IsBlank(text[at + 1])) return at;
    const void* end = std::memchr(text.data() + at, '\n', text.size() - at);
    if (!end) break;
    at = static_cast<std::size_t>(static_cast<const char*>(end) - text.data()) + 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<ZoneLink> ZoneLinksIn(std::string_view text) {
  std::vector<ZoneLink> links;
  for (std::size_t at = NextLinkLine(text, 0); at != std::string_view::npos;) {
    const std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? text.npos : end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t word = 1;  // after the "L"
    const std::string_view target = NextWord(line, word);
    const std::string_view name = NextWord(line, word);
    if (!target.empty() && !name.empty()) links.push_back({std::string(target), std::string(name)});
    if (end == std::string_view::npos) break;
    at = NextLinkLine(text, end + 1);
  }
  return links;
}

std::vector<ZoneLink> LinksOfCity(const std::vector<ZoneLink>& links, std::string_view foldedName) {
  std::vector<ZoneLink> found;
  for (const ZoneLink& link : links) {
    const std::string_view name = link.Name;
    if (FoldsTo(name.substr(name.rfind('/') + 1), foldedName)) found.push_back(link);
  }
  return found;
}

std::vector<ZoneLink> ZoneLinks() {
  return ZoneLinksIn(platform::ReadFileBytes(ZoneDatabaseFolder() / kCompiledDatabase).value_or(""));
}

}  // namespace tavrel
