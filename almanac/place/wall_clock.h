#pragma once

#include <chrono>

namespace tavrel {

// The clock a wait reads and sleeps on, so that tests can stand in for it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
  // Sleeps until the clock reads `instant` or later, or until SIGINT or
  // SIGTERM comes; returns the signal's number, or 0 when the instant came.
  virtual int SleepUntil(std::chrono::sys_seconds instant) = 0;
};

// The system's real-time clock. The sleep is a timer on the clock's absolute
// reading, so a suspend or a change of the clock does not make it late; a
// signal the process inherited as ignored stays ignored. Throws
// std::system_error when the system refuses a timer.
class SystemWallClock final : public WallClock {
 public:
  std::chrono::system_clock::time_point Now() override;
  int SleepUntil(std::chrono::sys_seconds instant) override;
};

}  // namespace tavrel
