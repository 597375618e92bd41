#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// A place's name as names are matched: lower case, the accented Latin
// letters of Latin-1 and Latin Extended-A as their plain letters (São Paulo,
// Zürich, Kraków), underscores as spaces, runs of spaces as one, none at the
// ends. Other bytes stay as they are, so other scripts match exactly.
std::string FoldedPlaceName(std::string_view name);

}  // namespace tavrel
