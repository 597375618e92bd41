// The command line's cost by output form: the same days as text, csv and json,
// for the six field texts and for a place with a named zone; a place's year
// as text and as the chart.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "almanac/tavrel_cli.h"

namespace {

constexpr const char* kDays = "1000";

// Counts what it is given and keeps nothing, as a redirect to /dev/null does.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int overflow(int c) override { return c; }
};

void RunCli(benchmark::State& state, std::vector<std::string> args) {
  NullBuffer buffer;
  std::ostream out(&buffer);
  std::ostream err(&buffer);
  for (auto _ : state) benchmark::DoNotOptimize(tavrel::RunAlmanacCli(args, out, err));
  state.SetItemsProcessed(state.iterations() * std::stoll(kDays));
}

void BM_FieldTexts(benchmark::State& state, const char* format) {
  RunCli(state, {"--days", kDays, "--format", format, "55", "37", "-3", "1", "1", "2000"});
}

void BM_PlaceInZone(benchmark::State& state, const char* format) {
  RunCli(state, {"--days", kDays, "--format", format, "--lat", "52.52", "--lon", "13.405", "--tz",
                 "Europe/Berlin", "--date", "2000-01-01"});
}

// A year of a place as the text table and as the chart, which searches the
// horizon and the three twilights side by side: wall-clock time.
void BM_PlaceYear(benchmark::State& state, const char* format) {
  const std::vector<std::string> args = {"--days", "366",         "--format", format,
                                         "--lat",  "69.65",       "--lon",    "18.96",
                                         "--tz",   "Europe/Oslo", "--date",   "2026-01-01"};
  NullBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) benchmark::DoNotOptimize(tavrel::RunAlmanacCli(args, out, out));
}

BENCHMARK_CAPTURE(BM_FieldTexts, text, "text");
BENCHMARK_CAPTURE(BM_FieldTexts, csv, "csv");
BENCHMARK_CAPTURE(BM_FieldTexts, json, "json");
BENCHMARK_CAPTURE(BM_PlaceInZone, text, "text");
BENCHMARK_CAPTURE(BM_PlaceInZone, csv, "csv");
BENCHMARK_CAPTURE(BM_PlaceInZone, json, "json");
BENCHMARK_CAPTURE(BM_PlaceYear, text, "text")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceYear, svg, "svg")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
