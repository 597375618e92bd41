#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// A link of the time zone database: another name of a zone, most of them the
// old names of its `backward` file ("Europe/Kiev" for "Europe/Kyiv").
struct ZoneLink {
  std::string Target;  // the zone's own name
  std::string Name;    // the link's
};

// The links of a compiled database's text (tzdata.zi): its "L TARGET LINK" lines, in their order.
std::vector<ZoneLink> ZoneLinksIn(std::string_view text);

// The links whose name's last part is the city `foldedName` (FoldedPlaceName): "kiev" for "Europe/Kiev".
std::vector<ZoneLink> LinksOfCity(const std::vector<ZoneLink>& links, std::string_view foldedName);

// The links of the system's database, from tzdata.zi in its folder (TZDIR's when it is set, else
// /usr/share/zoneinfo); none where it has no tzdata.zi, a database of another make. The file is read
// once, not the whole folder walked.
std::vector<ZoneLink> ZoneLinks();

}  // namespace tavrel
