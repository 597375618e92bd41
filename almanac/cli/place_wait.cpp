#include "almanac/cli/place_wait.h"

#include <algorithm>
#include <ostream>

#include "almanac/cli/place_cli.h"
#include "almanac/output/place_table.h"
#include "almanac/place/horizon_days.h"
#include "almanac/place/place_options.h"
#include "almanac/place/wait_command.h"
#include "engine/constants.h"

namespace tavrel {
namespace {

// The instants of the event within the day, in order: its noons, or its risings or its settings at any
// of its horizons.
std::vector<date::sys_seconds> InstantsOf(const PlaceHorizonsDay& day, WaitEvent event) {
  std::vector<date::sys_seconds> instants;
  if (event == WaitEvent::Noon) {
    for (const ClockInstant& noon : day.Noons) instants.push_back(noon.Instant);
    return instants;
  }
  const bool rising = event == WaitEvent::Rise || event == WaitEvent::Dawn;
  const engine::CrossingKind wanted = rising ? engine::CrossingKind::Rise : engine::CrossingKind::Set;
  // A crossing that starts or ends exactly on the horizon has no direction and is not waited for.
  for (const HorizonDay& horizon : day.Horizons) {
    for (const PlaceEvent& placeEvent : horizon.Day.Events) {
      if (placeEvent.Crossing.Kind == wanted) instants.push_back(placeEvent.At.Instant);
    }
  }
  std::sort(instants.begin(), instants.end());
  return instants;
}

}  // namespace

int RunPlaceWait(const CliOptions& options, const WaitCommand& wait, WallClock& clock, std::ostream& out,
                 std::ostream& err) {
  const PlaceRequest request = ResolvePlace(options.Place, clock.Now(), NotesOn(err));
  err << OtherPlacesNote(request);
  const PlaceQuery query = PlaceQueryOf(request, engine::kHorizonZenith);
  // The days come in order, so that one series serves them all.
  PlaceHorizonsSeries series(query, options.Horizons, false);
  WaitPlan plan;
  plan.EventName = wait.EventName;
  plan.Offset = wait.Offset;
  plan.PrintOnly = wait.PrintOnly;
  plan.Now = wait.Now;
  plan.InstantsOf = [&](date::year_month_day day) { return InstantsOf(series.DayOf(day), wait.Event); };
  plan.LocalDateOf = [&](date::sys_seconds instant) {
    return date::year_month_day{query.Clock.LocalDayOf(instant)};
  };
  plan.LocalTimeText = [&](date::sys_seconds instant) {
    // To the minute as the tables print it, on the clock that reads that minute.
    const date::sys_seconds printed = PrintedInstant(ClockInstant{instant, query.Clock.OffsetAt(instant)});
    return LocalTimeText(ClockInstant{printed, query.Clock.OffsetAt(printed)});
  };
  return RunWait(plan, clock, out, err);
}

}  // namespace tavrel
