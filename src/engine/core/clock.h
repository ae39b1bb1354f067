#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A span of calendar time, in tenths of a microsecond.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and time as a clock on the player's wall shows it.
using DateTime = std::chrono::local_time<TimeSpan>;

/// The engine's only source of time.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since some fixed moment; never goes back.
  virtual double seconds() const = 0;
  /// The player may set this one to anything.
  virtual DateTime localNow() const = 0;
  /// How far local time is ahead of UTC.
  virtual std::chrono::minutes utcOffset() const = 0;
};

/// The device's clocks.
class SystemClock final : public Clock {
 public:
  double seconds() const override;
  DateTime localNow() const override;
  std::chrono::minutes utcOffset() const override;
};

/// A clock that moves only when it is told to. It keeps UTC.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(DateTime start) : start_(start) {}

  void Advance(double seconds) { seconds_ += seconds; }
  /// Changes the date and time as a player would, without time passing.
  void SetLocalNow(DateTime now) { start_ += now - localNow(); }

  double seconds() const override { return seconds_; }
  DateTime localNow() const override;
  std::chrono::minutes utcOffset() const override { return {}; }

 private:
  DateTime start_;
  double seconds_ = 0;
};

}  // namespace engine
