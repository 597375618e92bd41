#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace testing_ephem {

// PyEphem's answers (Debian's python3-ephem for /usr/bin/python3) to the
// questions of ephem_check.py, in their order. Empty, with the reason in
// `missing`, when that module is not there.
std::optional<nlohmann::json> AskPyEphem(const nlohmann::json& questions, std::string& missing);

}  // namespace testing_ephem
