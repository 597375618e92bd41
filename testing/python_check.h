#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The Python module a checker script needs, and the Debian package with it.
struct PythonModule {
  const char* Name;
  const char* Package;
};

// A checker script's answer, in json on its standard output, run by Debian's
// /usr/bin/python3 with these arguments. Empty, with the reason in `missing`,
// when Python or the checker's module (the checker exits 77 without it) is not
// there.
std::optional<nlohmann::json> AnswerOfPythonCheck(const std::string& script,
                                                  const std::vector<std::string>& arguments,
                                                  PythonModule module, std::string& missing);

// The same about a file of `contents`, named with `suffix`, given as its one argument.
std::optional<nlohmann::json> AnswerOfPythonCheckOnFile(const std::string& script,
                                                        const std::string& contents,
                                                        const std::string& suffix, PythonModule module,
                                                        std::string& missing);
