/*
 * Passes the arguments after the program's name to RunAlmanacCli; FinishStandardOutput gets the
 * status and gives the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "almanac/tavrel_cli.h"
#include "platform/text/checked_output.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  platform::StandardOutput out;
  const int status =
      tavrel::RunAlmanacCli(std::vector<std::string>(argv + 1, argv + argc), out.Stream(), std::cerr);
  return platform::FinishStandardOutput(out, status, "tavrel-cli", std::cerr);
}
