#include <iostream>
#include <string>
#include <vector>

#include "calendar/cli/calendar_cli.h"

int main(int argc, char** argv) {
  return ombrin::RunCalendarCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
