#include "almanac/output/tests/python_ics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "testing/program_run.h"

namespace testing_ics {

std::optional<nlohmann::json> ParsedByPython(const std::string& file, std::string& missing) {
  constexpr const char* kPython = "/usr/bin/python3";
  if (!std::filesystem::exists(kPython)) {
    missing = "/usr/bin/python3 is missing (Debian's python3 with python3-icalendar reads the file)";
    return std::nullopt;
  }
  static std::atomic<int> files{0};
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("tavrel_ics_" + std::to_string(getpid()) + "_" + std::to_string(files++) + ".ics");
  std::ofstream(path, std::ios::binary) << file;
  const ProgramRun run = RunProgram(kPython, {ICS_CHECK_PATH, path.string()});
  std::filesystem::remove(path);
  // The checker's own status for a missing module.
  if (run.Status == 77) {
    missing = "Python's icalendar module is missing (Debian's python3-icalendar)";
    return std::nullopt;
  }
  EXPECT_EQ(run.Status, 0) << run.Output;
  if (run.Status != 0) return std::nullopt;
  return nlohmann::json::parse(run.Output);
}

}  // namespace testing_ics
