#include "almanac/zones/zone_links.h"

#include <cstdlib>
#include <filesystem>

#include "almanac/text/place_name_fold.h"
#include "platform/text/file_bytes.h"

namespace tavrel {
namespace {

constexpr const char* kDatabaseFolder = "/usr/share/zoneinfo";
constexpr const char* kCompiledDatabase = "tzdata.zi";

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

}  // namespace

std::vector<ZoneLink> ZoneLinksIn(std::string_view text) {
  std::vector<ZoneLink> links;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t at = 0;
    if (NextWord(line, at) != "L") continue;
    const std::string_view target = NextWord(line, at);
    const std::string_view name = NextWord(line, at);
    if (!target.empty() && !name.empty()) links.push_back({std::string(target), std::string(name)});
  }
  return links;
}

std::vector<ZoneLink> LinksOfCity(const std::vector<ZoneLink>& links, std::string_view foldedName) {
  std::vector<ZoneLink> found;
  for (const ZoneLink& link : links) {
    const std::string_view name = link.Name;
    if (FoldedPlaceName(name.substr(name.rfind('/') + 1)) == foldedName) found.push_back(link);
  }
  return found;
}

std::vector<ZoneLink> ZoneLinks() {
  const char* folder = std::getenv("TZDIR");
  const std::filesystem::path database = folder && *folder ? folder : kDatabaseFolder;
  return ZoneLinksIn(platform::ReadFileBytes(database / kCompiledDatabase).value_or(""));
}

}  // namespace tavrel
