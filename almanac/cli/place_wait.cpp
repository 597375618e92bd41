#include "almanac/cli/place_wait.h"

#include <ostream>
#include <system_error>

#include "almanac/cli/place_cli.h"
#include "almanac/output/place_table.h"
#include "almanac/place/place_options.h"
#include "almanac/place/wait_command.h"
#include "platform/arithmetic/float_fault.h"

namespace tavrel {
namespace {

// The instants of the event within the day: its noons, or its risings or its settings.
std::vector<date::sys_seconds> InstantsOf(const PlaceDay& day, WaitEvent event) {
  std::vector<date::sys_seconds> instants;
  if (event == WaitEvent::Noon) {
    for (const ClockInstant& noon : day.Noons) instants.push_back(noon.Instant);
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

int RunPlaceWait(const CliOptions& options, double horizonZenith, WallClock& clock, std::ostream& out,
                 std::ostream& err) {
  const WaitOptions& wait = *options.Wait;
  const PlaceQuery query = PlaceQueryOf(ResolvePlace(options.Place, clock.Now()), horizonZenith);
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
  try {
    return RunWait(plan, clock, out, err);
  } catch (const platform::FloatFault& fault) {
    err << fault.what() << '\n';
  } catch (const std::system_error& error) {
    err << "tavrel-cli: " << error.what() << '\n';
  }
  return 1;
}

}  // namespace tavrel
