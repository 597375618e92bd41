#pragma once

#include <fstream>
#include <string>

namespace testing_support {

// The process's resident memory in kB, from /proc; -1 when it cannot be read.
inline long ResidentMemoryKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace testing_support
