/*
 * Runs the command line on the words after the program name; FinishStandardOutput turns its status
 * into the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "calendar/cli/calendar_cli.h"
#include "platform/text/checked_output.h"

int main(int argc, char** argv) {
  platform::StandardOutput out;
  const int status =
      ombrin::RunCalendarCli(std::vector<std::string>(argv + 1, argv + argc), out.Stream(), std::cerr);
  return platform::FinishStandardOutput(out, status, "ombrin-cli", std::cerr);
}
