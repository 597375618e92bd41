#include <benchmark/benchmark.h>
#include <libnova/solar.h>

#include <string>
#include <vector>

#include "bench/arithmetic_floor.h"
#include "engine/almanac_run.h"

namespace {

constexpr int kLatitude = 55;
constexpr int kLongitude = 37;
constexpr int kZone = -3;
constexpr int kDaysInYear = 366;

engine::InputField Field(int value) { return {std::to_string(value), value}; }

// 2000 is a leap year: day k of the year, counted on from January 1st as the day-number formula allows.
std::vector<engine::AlmanacInput> InputsForTheYear() {
  std::vector<engine::AlmanacInput> inputs;
  for (int day = 1; day <= kDaysInYear; ++day) {
    inputs.push_back({Field(kLatitude), Field(kLongitude), Field(kZone), Field(day), Field(1), Field(2000)});
  }
  return inputs;
}

void RunTheYear(benchmark::State& state, const engine::AlmanacOptions& options) {
  const std::vector<engine::AlmanacInput> inputs = InputsForTheYear();
  std::vector<std::string> list;
  std::size_t day = 0;
  for (auto _ : state) {
    list.clear();
    engine::RunAlmanac(inputs[day], list, options);
    benchmark::DoNotOptimize(list.data());
    day = (day + 1) % inputs.size();
  }
}

void BM_RunAlmanac(benchmark::State& state) { RunTheYear(state, {}); }
BENCHMARK(BM_RunAlmanac);

// The same run with the altitude of every hour mark evaluated exactly, as before the sign test.
void BM_RunAlmanacExactAtEveryMark(benchmark::State& state) { RunTheYear(state, {.ExactAtEveryMark = true}); }
BENCHMARK(BM_RunAlmanacExactAtEveryMark);

void BM_ArithmeticFloor(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench::ArithmeticFloorDay(kLatitude, kLongitude, kZone, day + 1));
    day = (day + 1) % kDaysInYear;
  }
}
BENCHMARK(BM_ArithmeticFloor);

void BM_LibnovaSolarRst(benchmark::State& state) {
  ln_lnlat_posn observer{kLongitude, kLatitude};
  ln_rst_time rst{};
  constexpr double kFirstDay = 2451544.5 + kZone / 24.0;  // local midnight of 1 January 2000
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ln_get_solar_rst(kFirstDay + day, &observer, &rst));
    benchmark::DoNotOptimize(rst.rise);
    day = (day + 1) % kDaysInYear;
  }
}
BENCHMARK(BM_LibnovaSolarRst);

}  // namespace
