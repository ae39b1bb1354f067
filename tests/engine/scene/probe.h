/*
 * Provides a component that records the calls the engine makes on it, and a fixture that makes it
 * available to scenes as the template "probe". Calls go to the engine's info log, where tests read
 * them back as one string in order. A test can make a call throw, or run code of its own inside
 * it.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/callbacks.h"
#include "support/test_engine.h"

namespace engine {

/// Logs each of its calls as "name.call", and then does what a test asked for at that call.
class Probe final : public Component {
 public:
  static void Describe(Type<Probe>& type) {
    type.Field("number", &Probe::number)
        .Field("other", &Probe::other)
        .Field("spawn", &Probe::spawn)
        .Field("failAt", &Probe::failAt)
        .Field("onNumber", &Probe::onNumber)
        .Action("SetNumber", &Probe::SetNumber)
        .Action("Point", &Probe::Point);
  }

  void SetNumber(int value) { number = value; }
  void Point(Ref<Probe> target) { other = target; }

  int number = 0;
  Ref<Probe> other;
  Ref<Template> spawn;
  std::string failAt;
  Callbacks<int> onNumber;
  // Keyed by the call's name without the object's, such as "destroy". It is not a described field,
  // so only C++ code can fill it.
  std::map<std::string, std::function<void()>> at;

 private:
  // Logs first, so a call that throws is still on record. A call that throws doesn't reach its
  // hook. Looking the key up first avoids inserting an empty function, which would throw when
  // called.
  void Note(const std::string& call) {
    LogInfo(name() + "." + call);
    if (call == failAt) throw std::runtime_error("fault at " + call);
    if (at.contains(call)) at[call]();
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class ProbeTest : public testing::Test {
 protected:
  ProbeTest() {
    game.Register([](TypeRegistry& types) { types.Add<Probe>(); });
    game.Put("templates/probe.json", R"({ "components": { "Probe": {} } })");
  }

  /// The calls since this was last asked, joined with spaces.
  std::string Calls() {
    std::string joined;
    // Takes the log and leaves it empty, so a test can also call this just to drop what came
    // before.
    for (const std::string& call : std::exchange(game.infos, {})) {
      joined += (joined.empty() ? "" : " ") + call;
    }
    return joined;
  }

  tests::TestEngine game;
};

}  // namespace engine
