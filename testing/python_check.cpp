/*
 * Runs a checker script through RunProgram and parses its output as json. A missing interpreter or
 * module gives an empty answer with `missing` filled in; any other nonzero status also gives an
 * empty one, but records a test failure and leaves `missing` alone. The variant for a file writes
 * the contents to a temporary file, passes its path on and removes it afterwards.
 */
#include "testing/python_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "testing/program_run.h"

std::optional<nlohmann::json> AnswerOfPythonCheck(const std::string& script,
                                                  const std::vector<std::string>& arguments,
                                                  PythonModule module, std::string& missing) {
  constexpr const char* kPython = "/usr/bin/python3";
  if (!std::filesystem::exists(kPython)) {
    missing = std::string(kPython) + " is missing (Debian's python3 with " + module.Package + " answers)";
    return std::nullopt;
  }
  std::vector<std::string> all = {script};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const ProgramRun run = RunProgram(kPython, all);
  // The checker's own status for a missing module.
  if (run.Status == 77) {
    missing = std::string("Python's ") + module.Name + " module is missing (Debian's " + module.Package + ")";
    return std::nullopt;
  }
  EXPECT_EQ(run.Status, 0) << run.Output;
  if (run.Status != 0) return std::nullopt;
  // The output holds standard error too, so a script that succeeds must print nothing besides its
  // json, or parse throws.
  return nlohmann::json::parse(run.Output);
}

std::optional<nlohmann::json> AnswerOfPythonCheckOnFile(const std::string& script,
                                                        const std::string& contents,
                                                        const std::string& suffix, PythonModule module,
                                                        std::string& missing) {
  // A name of its own for every file of every process, as tests run side by side.
  static std::atomic<int> files{0};
  // With pid 4321 and suffix ".bin", the first file is sunrise_check_4321_0.bin and the next
  // sunrise_check_4321_1.bin.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("sunrise_check_" + std::to_string(getpid()) + "_" + std::to_string(files++) + suffix);
  {
    // The inner block closes the file before the checker opens it.
    std::ofstream file(path, std::ios::binary);
    file << contents;
    EXPECT_TRUE(file.flush()) << path;
  }
  auto answer = AnswerOfPythonCheck(script, {path.string()}, module, missing);
  std::filesystem::remove(path);
  return answer;
}
