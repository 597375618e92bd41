#include <iostream>
#include <string>
#include <vector>

#include "almanac/tavrel_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return tavrel::RunAlmanacCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
