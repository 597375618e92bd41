#include "almanac/cli/place_wait.h"

#include <ostream>

#include "almanac/cli/place_cli.h"
#include "almanac/output/place_table.h"
#include "almanac/place/place_options.h"
#include "almanac/place/wait_command.h"

namespace tavrel {
namespace {

// The instants of the event within the day: its noon, or its risings or its settings.
std::vector<date::sys_seconds> InstantsOf(const PlaceDay& day, WaitEvent event) {
  std::vector<date::sys_seconds> instants;
  if (event == WaitEvent::Noon) {
    if (day.Noon) instants.push_back(day.Noon->Instant);
    return instants;
  }
  const bool rising = event == WaitEvent::Rise || event == WaitEvent::Dawn;
  const engine::CrossingKind wanted = rising ? engine::CrossingKind::Rise : engine::CrossingKind::Set;
  // A crossing that starts or ends exactly on the horizon has no direction and is not waited for.
  for (const PlaceEvent& placeEvent : day.Events) {
    if (placeEvent.Crossing.Kind == wanted) instants.push_back(placeEvent.At.Instant);
  }
  return instants;
}

}  // namespace

int RunPlaceWait(const CliOptions& options, const WaitCommand& wait, double horizonZenith, WallClock& clock,
                 std::ostream& out, std::ostream& err) {
  const PlaceRequest request = ResolvePlace(options.Place, clock.Now());
  err << OtherPlacesNote(request);
  const PlaceQuery query = PlaceQueryOf(request, horizonZenith);
  WaitPlan plan;
  plan.EventName = wait.EventName;
  plan.Offset = wait.Offset;
  plan.PrintOnly = wait.PrintOnly;
  plan.Now = wait.Now;
  plan.InstantsOf = [&](date::year_month_day day) {
    return InstantsOf(AlmanacOfPlaceDay(query, day), wait.Event);
  };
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
