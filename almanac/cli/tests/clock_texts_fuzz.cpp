// The clock texts of the command line: --utc-offset and wait's --offset
// (+HH:MM), and --now's instants. An accepted offset is within 14 hours and
// written back reads as the same; an accepted instant falls within the years
// --date takes and, written as the json writes it, reads as the same instant;
// every refusal is one clean line.
//
// Input: the first byte chooses the offset (even) or the instant (odd); the rest is the text.

#include <chrono>
#include <cstdint>
#include <string>

#include <date/date.h>

#include "almanac/cli/cli_options.h"
#include "almanac/cli/parse_options.h"
#include "almanac/output/place_table.h"
#include "almanac/place/place_options.h"
#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_clock.h"
#include "engine/constants.h"
#include "fuzz/check.h"

namespace {

constexpr std::chrono::minutes kLargestOffset = std::chrono::hours(14);

void CheckOffset(const std::string& text) {
  const auto offset = tavrel::UtcOffsetOf(text);
  if (offset) {
    fuzz::Require(std::chrono::abs(*offset) <= kLargestOffset, "an offset is within 14 hours", text);
    const std::string written = tavrel::UtcOffsetText(*offset);
    fuzz::Require(tavrel::UtcOffsetOf(written) == offset, "an offset written back reads the same", written);
  }
  const tavrel::CliParse parse = tavrel::ParseCliOptions({"wait", "set", "--offset", text});
  fuzz::Require(parse.Options.has_value() == offset.has_value(), "--offset takes what an offset reads as",
                text);
  if (!parse.Options)
    fuzz::Require(fuzz::IsOneCleanLine(parse.Error), "a refusal is one clean line", parse.Error);
}

void CheckInstant(const std::string& text) {
  const auto instant = tavrel::ParseIsoInstant(text);
  if (instant) {
    const date::year_month_day day{std::chrono::floor<date::days>(*instant)};
    const int year = static_cast<int>(day.year());
    fuzz::Require(year >= engine::kGregorianYear - 1 && year <= 10000, "an instant is within the years",
                  text);
    const auto minute = std::chrono::floor<std::chrono::minutes>(*instant);
    // Written on a clock whose date is within the years, as the text's own clock was.
    const std::chrono::minutes offset = year < engine::kGregorianYear ? kLargestOffset
                                        : year > 9999                 ? -kLargestOffset
                                                                      : std::chrono::minutes(0);
    const std::string written = tavrel::LocalTimeText({minute, offset});
    fuzz::Require(tavrel::ParseIsoInstant(written) == minute, "an instant written back reads the same",
                  written);
  }
  const tavrel::CliParse parse = tavrel::ParseCliOptions({"wait", "set", "--now", text});
  fuzz::Require(parse.Options.has_value() == instant.has_value(), "--now takes what an instant reads as",
                text);
  if (!parse.Options)
    fuzz::Require(fuzz::IsOneCleanLine(parse.Error), "a refusal is one clean line", parse.Error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    CheckOffset(text);
  } else {
    CheckInstant(text);
  }
  return 0;
}
