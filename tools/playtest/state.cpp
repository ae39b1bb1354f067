/*
 * Gathers one snapshot of a running game as a JSON object for a playtest. `TakeState` reads the
 * session's engine for clock, view, buttons, texts and live counts, and the game's registry, when
 * there is one, for the two runners. Small helpers each build one part, and the `ToJson` overloads
 * turn single values into JSON. Reading the frame costs takes them out of the session, so two
 * snapshots in a row differ in `frames` even if no frame ran between them.
 */
#include "playtest/state.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/assets.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/services/json_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/inspection.h"
#include "flow/game_data.h"
#include "playtest/session.h"
#include "race/runners/bot_behavior.h"

namespace playtest {
namespace {

using engine::Json;

/// To the millionth, which keeps the lines short.
double Rounded(double number) { return std::round(number * 1e6) / 1e6; }

// The fallback for types that JSON converts by itself, such as int and bool. On an equal match the
// compiler prefers the plain overloads below, so a type that needs its own form gets one there.
template <class T>
Json ToJson(const T& value) {
  return value;
}
Json ToJson(float value) { return engine::JsonNumber(value); }
Json ToJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }
Json ToJson(engine::Vector2 value) { return {ToJson(value.x), ToJson(value.y)}; }
Json ToJson(engine::Vector3 value) { return {ToJson(value.x), ToJson(value.y), ToJson(value.z)}; }
Json ToJson(vaultrix::GameState state) { return engine::NameOf(state); }
Json ToJson(const engine::SceneReference& scene) {
  return scene.empty() ? Json() : Json(scene.sceneName);
}

/// The variables of those classes that the registry holds.
template <class... Variables>
Json ValuesOf(const engine::Assets& assets) {
  // Starts as an object, since a default `Json` would come out as null when no variable matches.
  Json values = Json::object();
  const auto add = [&](const auto& variables) {
    for (auto* variable : variables) {
      // A variable counts only if `GameData` has a field of the same name; the others are left
      // out.
      if (!engine::TypeOf<vaultrix::GameData>().HasField(variable->name())) continue;
      values[variable->name()] = ToJson(variable->value());
    }
  };
  (add(assets.FindAll<Variables>()), ...);
  // Variables are keyed by name alone, so if two share a name, the one visited last wins, in the
  // order of the template arguments.
  return values;
}

Json Channels(const engine::Assets& assets) {
  using namespace TavikData;
  return ValuesOf<GameStateVar, IntVar, FloatVar, BoolVar, StringVar, SceneReferenceVar, Vector2Var,
                  Vector3Var>(assets);
}

Json Buttons(engine::Engine& engine) {
  // An explicit array, so that no reachable button gives `[]` and not null.
  Json names = Json::array();
  for (const auto& button : engine::ReachableButtons(engine)) names.push_back(button.name);
  return names;
}

Json RunnerOf(const vaultrix::PlayerBehavior* runner) {
  if (runner == nullptr) return nullptr;
  return {{"position", ToJson(runner->transform().position())},
          {"grounded", runner->grounded},
          {"dead", runner->dead},
          {"trampolines", runner->trampolineCount()}};
}

Json Live(engine::Engine& engine) {
  // The listener count is asked of the class, not of this engine.
  return {{"objects", engine.scenes().objectCount()},
          {"listeners", engine::RelayBase::liveListeners()},
          {"tweens", engine.tweens().count()},
          {"routines", engine.routines().count()}};
}

// Takes its own `costs`, because it sorts the times in place.
Json Frames(FrameCosts costs) {
  std::vector<float>& sorted = costs.milliseconds;
  std::sort(sorted.begin(), sorted.end());
  const auto percentile = [&](size_t percent) {
    // Nearest rank, rounded up: with 240 frames, p99 is (240 * 99 + 99) / 100 = 238, so index 237.
    // Any percent from 1 gives at least rank 1, so the subtraction can't wrap. Below 100 frames
    // p99 equals the maximum. No frames gives 0.
    return sorted.empty() ? 0 : Rounded(sorted[(sorted.size() * percent + 99) / 100 - 1]);
  };
  return {{"count", sorted.size()},
          {"medianMs", percentile(50)},
          {"p99Ms", percentile(99)},
          {"maxMs", percentile(100)},
          {"drawCalls", costs.drawCalls}};
}

}  // namespace

Json TakeState(Session& session) {
  engine::Engine& engine = session.engine();
  // Content that only tries something out may have no registry.
  const auto* game = engine.assets().Find<vaultrix::GameData>("GameData");
  // Each pair starts with a string, which is what makes the JSON library build an object here and
  // not an array.
  return {{"time", Rounded(engine.time().unscaled())},
          {"timeScale", ToJson(engine.time().timeScale())},
          {"view", engine::CurrentView(engine)},
          {"buttons", Buttons(engine)},
          {"texts", engine::VisibleTexts(engine)},
          {"channels", Channels(engine.assets())},
          {"player", RunnerOf(game != nullptr ? game->player.get() : nullptr)},
          {"bot", RunnerOf(game != nullptr ? game->bot.get() : nullptr)},
          {"live", Live(engine)},
          {"frames", Frames(session.TakeFrameCosts())}};
}

}  // namespace playtest
