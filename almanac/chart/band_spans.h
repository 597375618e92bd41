#pragma once

#include <vector>

#include "almanac/text/clock_text.h"

namespace tavrel {

// A crossing of a band's edge (the sun's centre at the band's zenith
// distance) at a local clock time of its day.
struct BandCrossing {
  int Minute = 0;       // since local midnight as the clock reads, 0 to 1440
  bool Rising = false;  // the sun climbs above the edge; false: it sinks below it
};

// One band on one local day: its crossings in the order they happen, or, with
// none, whether the sun stays above the band's edge all day.
// A stretch of a day's local clock, in minutes since local midnight, From < To.
struct ClockSpan {
  int From = 0;
  int To = 0;
};

struct BandDay {
  std::vector<BandCrossing> Crossings;
  bool AboveAllDay = false;  // read only when there are no crossings
};

// The stretches of the day during which the sun is above the band's edge, in
// the order they happen. A day that begins above it (its first crossing sinks) starts a
// stretch at midnight, one that ends above it closes one at 24:00, so a band
// that wraps past midnight gives two stretches and a grazing sun one for each
// time it is up. A crossing that repeats the direction before it (a crossing
// between them went unseen) changes nothing; so does one that would give an
// empty stretch, as a clock set back can.
std::vector<ClockSpan> SpansAbove(const BandDay& day);

// The spans less the clock times a day did not have (`missing`, in order):
// where its clocks moved on, an hour from midnight, the last hour of a day
// whose clocks move on at 23:00, or an hour skipped within the day, which
// splits a span that runs through it in two.
std::vector<ClockSpan> WithoutMissing(const std::vector<ClockSpan>& spans,
                                      const std::vector<ClockSpan>& missing);

}  // namespace tavrel
