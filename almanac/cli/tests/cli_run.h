#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "almanac/tavrel_cli.h"
#include "testing/usage_error.h"

// The arguments with more after them.
inline std::vector<std::string> Joined(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// What one run of the command line printed and returned.
struct CliResult {
  int status;
  std::string out;
  std::string err;
};

inline CliResult RunCli(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = tavrel::RunAlmanacCli(args, out, err);
  return {status, out.str(), err.str()};
}

// Bad usage as tavrel-cli says it: the fault on one line, then where the usage is.
inline bool IsUsageError(const std::string& err) { return IsUsageError(err, "tavrel-cli"); }

// The same on a clock of the test's.
inline CliResult RunCli(const std::vector<std::string>& args, tavrel::WallClock& clock) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = tavrel::RunAlmanacCli(args, out, err, clock);
  return {status, out.str(), err.str()};
}
