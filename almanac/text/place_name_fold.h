#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// A place's name as names are matched: lower case, the accented Latin
// letters of Latin-1 and Latin Extended-A as their plain letters (São Paulo,
// Zürich, Kraków), and without the marks people put between words or leave
// out: spaces, underscores, hyphens, apostrophes (', ’, ʼ) and full stops, so
// that "St. John's" is St_Johns and "port au prince" Port-au-Prince. Other
// bytes stay as they are, so other scripts match exactly.
std::string FoldedPlaceName(std::string_view name);

// Whether FoldedPlaceName(name) is `folded`, without building it: a table's
// line that is not the name costs a byte or two.
bool FoldsTo(std::string_view name, std::string_view folded);

}  // namespace tavrel
