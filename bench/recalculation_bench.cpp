/*
 * Times one press of the window's button up to ready result data, on a window built once before
 * the loop.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <filesystem>

#include "almanac/window/sun_window.h"

namespace {

// One recalculation of the almanac window: the list emptied, the run, the list shown again.
void BM_Recalculation(benchmark::State& state) {
  QTemporaryDir folder;
  const std::filesystem::path base = folder.path().toStdString();
  // The pinned date keeps runs comparable, whatever today's date is.
  tavrel::TSun window({base / "config.txt", base / "DATA.TXT", [] { return QDate(2000, 3, 21); }});
  for (auto _ : state) {
    window.Button1Click();
    benchmark::DoNotOptimize(window.results().data());
  }
}
BENCHMARK(BM_Recalculation)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // QApplication reads this variable as it starts, so it must be set first; a platform chosen by
  // the caller stays.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
