#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/place/wall_clock.h"

namespace tavrel {

// The command line's one entry, defined in almanac/cli/ and called by its
// main and by the programs that run it in-process (the benchmark and the
// two arithmetics' crosscheck), so that nothing outside almanac/cli/ builds
// on its insides.
//
// The command-line twin of the almanac window: prints the blocks of lines
// for the six field texts, or the same days as a CSV table or a JSON array,
// or the place mode's days, its now and its wait. Returns the exit status:
//   0 on success (a wait: at its event);
//   kFailureStatus (1) after a floating-point fault (what was complete before it is printed), when
//     --output cannot write its file, or when the system refuses a wait's timer, each with one line on
//     `err`;
//   kUsageStatus (2) on bad usage, a place option that is wrong or an unknown place, with one line on
//     `err` naming the fault and then "Try 'tavrel-cli --help'.";
//   3 when `tavrel-cli wait` finds no event within 366 days (kNoEventStatus);
//   128 plus the signal's number when SIGINT or SIGTERM ended a wait's sleep.
inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;
int RunAlmanacCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The same on a clock of the caller's: what "now" and "today" are, and what a wait sleeps on.
int RunAlmanacCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  WallClock& clock);

}  // namespace tavrel
