/*
 * Hands the words after the program name to RunCommandLine and returns its status.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return ombrin::RunCommandLine(arguments, std::cout, std::cerr);
}
