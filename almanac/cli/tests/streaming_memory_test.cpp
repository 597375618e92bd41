#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/program_run.h"

namespace {

constexpr long kMostResidentKb = 10 * 1024;

// Every form streams: its days are written as they are found, and the chart
// keeps of each day only its column, so that no form's memory grows with the
// days. A polar place on a clock that changes gives the chart its longest
// runs of marks and its most spans.
TEST(StreamingMemory, AHundredThousandDaysOfEveryFormStayWithinTenMegabytes) {
#ifdef SUNRISE_SANITIZED
  GTEST_SKIP() << "the sanitizers' shadow memory and quarantine are no measure of the program's own";
#endif
  if (ProgramsRunInAnEmulator()) GTEST_SKIP() << "the emulator's own memory is no measure of the program's";
  for (const char* format : {"svg", "json", "ics", "csv", "text"}) {
    SCOPED_TRACE(format);
    const long peakKb = PeakResidentKbOfRun(
        TAVREL_CLI_PATH, {"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo", "--date", "1900-01-01",
                          "--days", "100000", "--format", format});
    ASSERT_GT(peakKb, 0) << "the run failed";
    EXPECT_LE(peakKb, kMostResidentKb);
  }
}

}  // namespace
