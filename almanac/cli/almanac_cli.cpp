#include "almanac/tavrel_cli.h"

#include <limits>
#include <ostream>
#include <system_error>
#include <type_traits>
#include <variant>

#include "almanac/cli/help_text.h"
#include "almanac/cli/parse_options.h"
#include "almanac/cli/place_cli.h"
#include "almanac/cli/place_now.h"
#include "almanac/cli/place_wait.h"
#include "almanac/input_fields.h"
#include "almanac/output/day_output.h"
#include "almanac/place/place_options.h"
#include "almanac/text/field_text.h"
#include "almanac/text/gregorian_date.h"
#include "engine/almanac_run.h"
#include "engine/constants.h"
#include "platform/arithmetic/float_fault.h"
#include "platform/text/checked_output.h"
#include "platform/text/file_bytes.h"
#include "platform/text/integer_text.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

// A field's text as typed, and the value the window's field would yield for it.
engine::InputField TypedField(const std::string& text, const platform::SpinLimits& limits) {
  return {text, platform::SpinValueOf(text, limits.Minimum)};
}

engine::AlmanacInput InputOf(const DaysCommand& days) {
  const auto& t = days.FieldTexts;
  const auto& f = kInputFields;
  return {TypedField(t[0], f[0]), TypedField(t[1], f[1]), TypedField(t[2], f[2]),
          TypedField(t[3], f[3]), TypedField(t[4], f[4]), TypedField(t[5], f[5])};
}

AlmanacDay DayOf(const engine::AlmanacInput& input, const CliOptions& options) {
  AlmanacDay day;
  day.Latitude = input.Latitude.Value;
  day.Longitude = input.Longitude.Value;
  day.Zone = input.Zone.Value;
  day.Day = input.Day.Value;
  day.Month = input.Month.Value;
  day.Year = input.Year.Value;
  const Horizon horizon = options.Horizons.empty() ? Horizon{} : options.Horizons[0];
  day.ZenithDegrees = horizon.ZenithDegrees;
  day.Twilight = !horizon.Sun;
  return day;
}

// As coreutils say it: the fault on one line, then where the usage is.
int Usage(std::ostream& err, const std::string& error) {
  err << "tavrel-cli: " << error << "\nTry 'tavrel-cli --help'.\n";
  return kUsageStatus;
}

// The series of days must stay real dates with a year that fits 32 bits.
bool SeriesFits(const GregorianDate& first, int days) {
  return IsRealGregorianDate(first) &&
         first.Year <= std::numeric_limits<std::int32_t>::max() - days / 365 - 1;
}

// The six field texts' days. A floating-point fault leaves the days before it, and the day it ended as far
// as it came, printed.
int RunFieldDays(const CliOptions& options, const DaysCommand& days, std::ostream& out, std::ostream& err) {
  const double zenith = HorizonZenithRadians(options.Horizons.empty() ? Horizon{} : options.Horizons[0]);
  engine::AlmanacInput input = InputOf(days);
  GregorianDate date{input.Day.Value, input.Month.Value, input.Year.Value};
  if (days.Days > 1 && !SeriesFits(date, days.Days)) {
    return Usage(err,
                 "--days needs a real Gregorian date from " + std::to_string(engine::kGregorianYear) + " on");
  }
  DayOutput output(options.Format, days.Encoding, out);
  engine::NextDaySun series;
  for (int k = 0; k < days.Days; ++k) {
    if (days.Days > 1) {
      input.Day = FieldOf(date.Day);
      input.Month = FieldOf(date.Month);
      input.Year = FieldOf(date.Year);
      date = NextDay(date);
    }
    AlmanacDay day = DayOf(input, options);
    try {
      engine::RunAlmanac(input, day.Lines,
                         {.HorizonZenith = zenith, .Events = &day.Events, .Series = &series});
      day.Complete = true;
    } catch (const platform::FloatFault&) {
      output.Add(day);
      output.Finish();
      throw;
    }
    output.Add(day);
  }
  output.Finish();
  return 0;
}

// The command the options ask for, on `out`. Every command's floating-point
// fault and refused timer end here, as status 1 with the message on `err`.
int RunOptions(const CliOptions& options, WallClock& clock, std::ostream& out, std::ostream& err) {
  try {
    return std::visit(
        [&](const auto& command) -> int {
          using Command = std::decay_t<decltype(command)>;
          if constexpr (std::is_same_v<Command, NowCommand>) {
            return RunPlaceNow(options, command, clock, out, err);
          } else if constexpr (std::is_same_v<Command, WaitCommand>) {
            return RunPlaceWait(options, command, clock, out, err);
          } else if (options.Place.AnyGiven()) {
            return RunPlaceAlmanac(options, command, clock.Now(), out, err);
          } else {
            return RunFieldDays(options, command, out, err);
          }
        },
        options.Command);
  } catch (const PlaceError& error) {
    return Usage(err, error.what());
  } catch (const platform::FloatFault& fault) {
    err << fault.what() << '\n';
  } catch (const std::system_error& error) {
    err << "tavrel-cli: " << error.what() << '\n';
  }
  return kFailureStatus;
}

}  // namespace

int RunAlmanacCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  SystemWallClock clock;
  return RunAlmanacCli(arguments, out, err, clock);
}

int RunAlmanacCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                  WallClock& clock) {
  const CliParse parse = ParseCliOptions(arguments);
  if (!parse.Options) return Usage(err, parse.Error);
  const CliOptions& options = *parse.Options;
  if (options.Help) {
    out << HelpText() << '\n';
    return 0;
  }
  // "-" and /dev/stdout are standard output itself, its offset shared, as for most programs: not a file to
  // replace behind the shell's back when standard output is one.
  if (!options.OutputFile || *options.OutputFile == "-" || *options.OutputFile == "/dev/stdout")
    return RunOptions(options, clock, out, err);
  // The output streams into a temporary beside the file, which takes the file's place only when all is
  // written: after a fault, bad usage or a wait cut short the file is as it was. Nothing is opened before
  // the first piece, so bad usage opens nothing.
  platform::FileReplacement file(*options.OutputFile, platform::ReplaceTargets::OrStreamDevice);
  platform::CheckedOutput buffer([&file](std::string_view bytes) { return file.Write(bytes); });
  std::ostream output(&buffer);
  const int status = RunOptions(options, clock, output, err);
  if (status != 0) return status;
  if (!buffer.Flush() || !file.Commit()) {
    err << "tavrel-cli: cannot write " << platform::QuotedPath(*options.OutputFile) << ": " << file.Failure()
        << '\n';
    return kFailureStatus;
  }
  return 0;
}

}  // namespace tavrel
