// The dates of the command lines: --date's YYYY-MM-DD and Ombrin's DATE
// (DD.MM.YYYY or YYYY-MM-DD). An accepted date is a real one in range and
// written back reads as the same date; a refusal is one clean line and the hint to the help.
//
// Input: the text of the date.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/place/place_options.h"
#include "almanac/text/clock_text.h"
#include "calendar/cli/calendar_cli.h"
#include "calendar/cli/date_argument.h"
#include "engine/constants.h"
#include "fuzz/check.h"

namespace {

// Zero-padded to four and two digits, so 5 March 2026 gives "2026-03-05", the only spelling the
// round trip below lets through.
std::string IsoText(int year, unsigned month, unsigned day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
  return text;
}

// PlaceDateOf and ResolvePlace must agree on each text: both take it and give the same date, or
// both refuse it.
void CheckPlaceDate(const std::string& text) {
  const auto date = tavrel::PlaceDateOf(text);
  if (date) {
    const int year = static_cast<int>(date->year());
    fuzz::Require(date->ok() && year >= engine::kGregorianYear && year <= 9999,
                  "--date is a real date in range", text);
    const std::string written =
        IsoText(year, static_cast<unsigned>(date->month()), static_cast<unsigned>(date->day()));
    // Comparing text, not dates, catches a lenient reader: if "2026-3-5" were accepted, it would
    // come back as "2026-03-05" and fail here.
    fuzz::Require(written == text, "--date written back is the text", text);
  }
  // The other fields are fixed and readable, so a PlaceError can be put down to the date alone.
  tavrel::PlaceOptionTexts place;
  place.Latitude = "0";
  place.Longitude = "0";
  place.UtcOffset = "+00:00";
  place.Date = text;
  try {
    // The clock is fixed at the epoch, so the outcome never depends on the day of the run.
    const tavrel::PlaceRequest request =
        tavrel::ResolvePlace(place, std::chrono::system_clock::time_point{}, [](const std::string&) {});
    fuzz::Require(date && request.First == *date, "the place takes the date the text reads as", text);
  } catch (const tavrel::PlaceError& error) {
    fuzz::Require(!date, "only a date that does not read is refused", text);
    fuzz::Require(fuzz::IsOneCleanLine(error.what()), "a refusal is one clean line", error.what());
  }
}

void CheckOmbrinDate(const std::string& text) {
  const auto date = ombrin::ParseDateArgument(text);
  if (date) {
    fuzz::Require(ombrin::IsCalendarDate(*date), "DATE is a real date", text);
    char dotted[32];
    // Always written in the dotted form, so an accepted "2026-03-05" is read again as "05.03.2026"
    // and the two forms are held to the same fields.
    std::snprintf(dotted, sizeof dotted, "%02d.%02d.%04d", date->Day, date->Month, date->Year);
    const auto again = ombrin::ParseDateArgument(dotted);
    fuzz::Require(
        again && again->Day == date->Day && again->Month == date->Month && again->Year == date->Year,
        "DATE written back reads as the same date", dotted);
  }
  std::ostringstream out, err;
  // The text stands first among the arguments, where it may also be a help option; that is why
  // status 0 is allowed below without a date.
  const int status = ombrin::RunCalendarCli({text, "69", "0", "N", "32", "0", "E"}, out, err);
  if (status == 0) {
    fuzz::Require(date.has_value() || text == "--help" || text == "-h", "only a date is accepted", text);
    return;
  }
  fuzz::Require(status == 2 && out.str().empty(), "a refusal is bad usage with nothing printed", text);
  const std::string said = err.str();
  fuzz::Require(fuzz::IsUsageError(said, "ombrin-cli"), "a refusal is one clean line and the hint", said);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckPlaceDate(text);
  CheckOmbrinDate(text);
  return 0;
}
