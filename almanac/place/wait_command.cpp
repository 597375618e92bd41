#include "almanac/place/wait_command.h"

#include <ostream>

namespace tavrel {

int RunWait(const WaitPlan& plan, WallClock& clock, std::ostream& out, std::ostream& err) {
  using namespace std::chrono;
  const sys_seconds now = plan.Now.value_or(floor<seconds>(clock.Now()));
  const std::optional<sys_seconds> target =
      NextEventTarget(now, plan.Offset, plan.LocalDateOf(now - plan.Offset), plan.InstantsOf);
  if (!target) {
    err << "tavrel-cli: no " << plan.EventName << " within " << kWaitHorizon.count() << " days of "
        << plan.LocalTimeText(now) << '\n';
    return kNoEventStatus;
  }
  if (plan.PrintOnly) {
    out << plan.LocalTimeText(*target) << '\n';
    return 0;
  }
  // Nothing is written before the sleep, so an end by a signal leaves nothing half done.
  const int signal = clock.SleepUntil(*target);
  return signal == 0 ? 0 : 128 + signal;
}

}  // namespace tavrel
