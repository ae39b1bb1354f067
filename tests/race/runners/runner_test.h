#pragma once

#include <fmt/format.h>

#include "engine/animation/figure.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "race/course/trampoline_behavior.h"
#include "race/course_test.h"

namespace vaultrix {

/// Runners in scenes that no race manager rearranges. They run at 10, and a jump is 1.8 high.
class RunnerTest : public CourseTest {
 protected:
  RunnerTest() {
    Put("levels/course.json", R"({"objects": []})");
    Put("templates/floor.json", R"({"position": [0, -0.5, 190], "scale": [6, 1, 400],
      "components": {"BoxCollider": {}}})");
    Put("templates/obstacle.json", R"({"layer": "Obstacle", "scale": [6, 2.4, 0.5],
      "components": {"BoxCollider": {}}})");
  }
  ~RunnerTest() override {
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("Could not sync")));
  }

  /// Starts the game on a scene of `objects`, with commas between them, and lets it settle.
  void Stage(std::string_view objects) {
    Quit();
    OpenWithManagers(fmt::format(
        R"([{{"components": {{"TouchManager": {{}}, "FeedbackDispatcher": {{}}}}}}, {}])",
        objects));
    Run(0.1);
  }
  /// Starts a level with the player's runner on a long floor.
  void StartWith(int trampolines, std::string_view objects = "{}") {
    Stage(fmt::format(R"({{"template": "floor"}}, {}, {{"template": "player"}})", objects));
    Carry(trampolines);
    manager().StartLevel();
  }

  void Press() {
    engine().input().Press(0, {});
    RunFrames(1);
  }
  void Release() {
    engine().input().Release(0, {});
    RunFrames(1);
  }

  /// Runs until it lands, and gives how high above its standing height it got.
  float Flight(PlayerBehavior& runner) {
    float top = 0;
    EXPECT_TRUE(RunUntil([&] {
      top = std::max(top, runner.transform().position().y - 1);
      return top > 0.5f && runner.grounded;
    }));
    return top;
  }
  void RunTo(PlayerBehavior& runner, float z) {
    ASSERT_TRUE(RunUntil([&] { return runner.transform().position().z >= z; }));
  }

  bool playing() { return data().gameState.value() == GameState::Playing; }
  /// How often that feedback has been requested.
  int Raised(std::string_view type) { return static_cast<int>(Requests(type).size()); }
};

}  // namespace vaultrix
