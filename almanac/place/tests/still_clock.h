#pragma once

#include <optional>

#include "almanac/place/wall_clock.h"

namespace testing_clock {

// The day most tests' clocks stand on.
inline constexpr std::chrono::sys_days kDecember22{std::chrono::year{2026} / 12 / 22};

// A clock that stands still and records the sleep asked of it instead of
// sleeping; the sleep returns the signal it was given, 0 for none.
class StillClock final : public tavrel::WallClock {
 public:
  StillClock(std::chrono::sys_seconds now, int signal = 0) : now_(now), signal_(signal) {}
  std::chrono::system_clock::time_point Now() override { return now_; }
  int SleepUntil(std::chrono::sys_seconds instant) override {
    slept_ = instant;
    return signal_;
  }
  std::optional<std::chrono::sys_seconds> slept() const { return slept_; }

 private:
  std::chrono::sys_seconds now_;
  int signal_;
  std::optional<std::chrono::sys_seconds> slept_;
};

}  // namespace testing_clock
