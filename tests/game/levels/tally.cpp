/*
 * Collects the outcomes of attempts and sums them up as text. Report() puts together counts,
 * spreads over the won runs and a list of mishaps by place; all of them go through the stored runs
 * anew, so more can be added between reports.
 */
#include "game/levels/tally.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace tests {

std::string NameOf(const Phone& phone) {
  return fmt::format("speed {}+{} at {} fps", phone.speed, phone.speedUpgrade,
                     phone.framesPerSecond);
}

void Tally::Add(const Attempt& attempt, Outcome outcome) {
  runs_.push_back({attempt.phone, std::move(outcome)});
}

// A test may also be a pointer to a number in Outcome, which then counts as true unless it is 0. A
// run with three lead changes therefore adds one, not three.
int Tally::Count(const Test& test) const {
  return static_cast<int>(std::ranges::count_if(runs_, test, &Run::outcome));
}

std::string Tally::Report(std::string_view title) const {
  if (runs_.empty()) return {};
  std::string text = fmt::format("  {:<8}won {}/{}", title, Count(&Outcome::won), size());
  // Spread() reads the first and last of the passing runs, so it needs at least one.
  if (Count(&Outcome::won) > 0) {
    text += fmt::format(
        ", {} s, diamonds {}, stack {}, x{}", Spread(&Outcome::won, &Outcome::seconds),
        Spread(&Outcome::won, &Outcome::diamonds), Spread(&Outcome::won, &Outcome::trampolines),
        Spread(&Outcome::won, &Outcome::multiplier));
  }
  if (const int races = Count(&Outcome::raced)) {
    text += fmt::format("; lead changed {}/{}", Count(&Outcome::leadChanges), races);
  }
  // Only lost races are the measure here, because the opponent isn't followed to the line after a
  // win.
  if (const int lost = Count([](const Outcome& run) { return run.raced && run.lost(); })) {
    text += fmt::format("; opponent finished {}/{}", Count(&Outcome::opponentFinished), lost);
  }
  return text + '\n' + Mishaps();
}

std::string Tally::Spread(const Test& test,
                          const std::function<float(const Outcome&)>& figure) const {
  std::vector<float> figures;
  for (const Run& run : runs_) {
    if (test(run.outcome)) figures.push_back(figure(run.outcome));
  }
  std::ranges::sort(figures);
  // For an even number of runs the median is the upper of the middle two: of four values, the
  // third.
  return fmt::format("{:.0f}..{:.0f}..{:.0f}", figures.front(), figures[figures.size() / 2],
                     figures.back());
}

std::string Tally::Mishaps() const {
  // In the order of Outcome::End, whose value is the index.
  constexpr std::array kEnds{"won", "fell", "crashed", "outrun", "never ended"};
  constexpr float kStretch = 5;  // Mishaps within one are listed together.
  struct Spot {
    int count = 0;
    std::set<float> speeds;
  };
  std::map<std::pair<std::string, float>, Spot> spots;
  for (const Run& run : runs_) {
    const auto note = [&](const char* what, float z) {
      // A z of 47 goes to the stretch 45..50. Rounding down also holds below zero: -2 goes to
      // -5..0.
      Spot& spot = spots[{what, std::floor(z / kStretch) * kStretch}];
      ++spot.count;
      spot.speeds.insert(run.phone.speed);
    };
    const Outcome& outcome = run.outcome;
    if (!outcome.won()) note(kEnds.at(static_cast<size_t>(outcome.end)), outcome.endZ);
    if (outcome.opponentLostAt) note("opponent lost", *outcome.opponentLostAt);
  }
  std::string text;
  for (const auto& [place, spot] : spots) {
    text += fmt::format("            {} at z {}..{}: {} (speed {})\n", place.first, place.second,
                        place.second + kStretch, spot.count, fmt::join(spot.speeds, " "));
  }
  return text;
}

}  // namespace tests
