#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/levels/attempt.h"

namespace tests {

/// The outcomes of attempts of one kind, for judging them together and for a designer to read.
class Tally {
 public:
  using Test = std::function<bool(const Outcome&)>;

  void Add(const Attempt& attempt, Outcome outcome);

  int size() const { return static_cast<int>(runs_.size()); }
  int Count(const Test& test) const;
  /// A few lines: the wins and what they brought, the races, and where things went wrong.
  std::string Report(std::string_view title) const;

 private:
  struct Run {
    Phone phone;
    Outcome outcome;
  };

  /// "least..median..most" over the runs that pass `test`.
  std::string Spread(const Test& test, const std::function<float(const Outcome&)>& figure) const;
  std::string Mishaps() const;

  std::vector<Run> runs_;
};

/// Such as "speed 8.5+5 at 144 fps".
std::string NameOf(const Phone& phone);

}  // namespace tests
