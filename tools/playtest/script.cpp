/*
 * Turns lines of text into calls on a session. `RunScript` hands each line to `RunCommand`, which
 * finds its first word in `kCommands`, checks how many words follow and calls the entry's
 * function. Words that don't fit raise `BadArguments`, which becomes a `Failure` that shows the
 * expected form, and `RunScript` puts the line number in front. The first failure ends the script.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "playtest/autopilot/autopilot.h"
#include "playtest/session.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using Words = std::vector<std::string>;

/// The words after a command's name don't fit it.
struct BadArguments {};

/// Long enough for any script, short enough to count its frames.
constexpr double kLargestNumber = 1e9;

// The whole word has to be a number, so "2s" is refused. The range test is written as a negation
// because "nan" parses, and fails every comparison.
double Number(const std::string& word, double least = 0, double most = kLargestNumber) {
  double value = 0;
  const char* const end = word.data() + word.size();
  const std::from_chars_result parsed = std::from_chars(word.data(), end, value);
  if (parsed.ec != std::errc() || parsed.ptr != end || !(value >= least && value <= most)) {
    throw BadArguments();
  }
  return value;
}

bool Switch(const std::string& word) {
  if (word != "on" && word != "off") throw BadArguments();
  return word == "on";
}

// The table lets one word through, as it only knows a least and a most; the lone coordinate is
// refused here.
engine::Vector2 Place(const Words& words) {
  if (words.empty()) return Session::kMiddle;
  if (words.size() != 2) throw BadArguments();
  return {Number(words[0], 0, 1), Number(words[1], 0, 1)};
}

void Until(Session& session, const Words& words) {
  session.Until(words[0], words.size() > 1 ? Number(words[1]) : Session::kEventLimit);
}

void SwitchAutopilot(Session& session, const Words& words) {
  constexpr double kLargestError = 1000;
  if (!Switch(words[0])) {
    // The table allows a second word for the sake of "on", so "off 20" has to be refused here.
    if (words.size() > 1) throw BadArguments();
    return session.SetPilot({});
  }
  const double milliseconds = words.size() > 1 ? Number(words[1], 0, kLargestError) : 0;
  session.SetPilot(
      Autopilot(session.gameData(), session.seed(), static_cast<float>(milliseconds / 1000)));
}

void Shot(Session& session, const Words& words) { session.Shot(words[0]); }

// `fewest` and `most` count the words after the name. They are checked before `run` is called, so
// a function may read `words[0]` unasked if `fewest` is 1.
struct Command {
  std::string_view name;
  std::string_view arguments;  ///< As the reader is told.
  size_t fewest;
  size_t most;
  void (*run)(Session&, const Words&);
};

constexpr auto kCommands = std::to_array<Command>({
    {"wait", "SECONDS", 1, 1, [](Session& s, const Words& words) { s.Wait(Number(words[0])); }},
    {"until", "EVENT [SECONDS]", 1, 2, &Until},
    {"down", "[X Y], each 0..1", 0, 2,
     [](Session& s, const Words& words) { s.Down(Place(words)); }},
    {"up", "", 0, 0, [](Session& s, const Words&) { s.Up(); }},
    {"tap", "[X Y], each 0..1", 0, 2, [](Session& s, const Words& words) { s.Tap(Place(words)); }},
    {"press", "NAME", 1, 1, [](Session& s, const Words& words) { s.Press(words[0]); }},
    {"autopilot", "on [MS], or off", 1, 2, &SwitchAutopilot},
    {"focus", "on|off", 1, 1,
     [](Session& s, const Words& words) { s.engine().setFocused(Switch(words[0])); }},
    {"shot", "FILE", 1, 1, &Shot},
});

}  // namespace

bool RunCommand(Session& session, std::string_view line) {
  // Without a '#', `find` gives `npos` and the whole line is kept. A '#' inside a word starts a
  // comment too.
  std::istringstream text{std::string(line.substr(0, line.find('#')))};
  std::string name;
  if (!(text >> name)) return false;
  const Words words{std::istream_iterator<std::string>(text), {}};

  const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const Command& each) { return each.name == name; });
  if (command == kCommands.end()) throw Failure(fmt::format("unknown command \"{}\"", name));
  try {
    if (words.size() < command->fewest || words.size() > command->most) throw BadArguments();
    command->run(session, words);
  } catch (const BadArguments&) {
    // Only `BadArguments` is caught: a `Failure` from the session already says what went wrong and
    // passes unchanged.
    throw Failure(fmt::format("expected: {} {}", name, command->arguments));
  }
  return true;
}

void RunScript(Session& session, std::istream& script, std::ostream& states) {
  int number = 1;
  // Blank lines and comments count as well, since `continue` still reaches the increment; the
  // numbers match those of the script.
  for (std::string line; std::getline(script, line); ++number) {
    try {
      if (!RunCommand(session, line)) continue;
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {}: {}", number, error.what()));
    }
    // One line for each state, flushed at once so that a program at the other end can read it
    // before it sends the next command. Text that is not valid UTF-8 gets replacement characters,
    // where the default would throw.
    states << TakeState(session).dump(-1, ' ', false, engine::Json::error_handler_t::replace)
           << std::endl;
    if (!states) throw Failure("the state could not be written");
  }
}

}  // namespace playtest
