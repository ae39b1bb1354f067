#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "race/runners/bot_behavior.h"
#include "support/game/test_game.h"

namespace vaultrix {

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) <= tolerance;
}
inline auto IsAt(float x, float y, float z, float tolerance = 0.01f) {
  return IsNear(Vector3(x, y, z), tolerance);
}

/// Plays small courses with the real runners, physics and managers. The templates "player", "bot",
/// "trampoline", "diamond", "target", "trigger" and "line" are bare forms of the game's pieces.
class CourseTest : public tests::GameTest {
 protected:
  CourseTest();

  /// Starts the game and loads as level `number` a long floor, the player standing at its origin,
  /// and `pieces`: objects with commas between them.
  void Load(std::string_view pieces, int number = 1);
  /// Loads the same course again.
  void Reload(int number);
  void Play(std::string_view pieces, int number = 1);
  void RunPast(float z);
  void RunToTheEnd();
  void Tap();
  void Carry(int trampolines) { data().trampolinesUpgrade.setValue(trampolines); }

  PlayerBehavior& player() { return *data().player; }
  BotBehavior& bot() { return *data().bot; }
  Vector3 PositionOf(std::string_view name) { return Object(name).transform().position(); }
  /// Where the active components of that class stand.
  template <class T>
  std::vector<Vector3> PositionsOf() {
    std::vector<Vector3> positions;
    for (const T* found : engine().scenes().FindAll<T>()) {
      positions.push_back(found->transform().position());
    }
    return positions;
  }
  /// Where that feedback has been requested.
  const std::vector<Vector3>& Requests(std::string_view feedbackType);

  std::string mainObjects;  ///< For `Load` to add to the main scene, each with a comma after it.
  std::string raceFields;   ///< For the race manager, each with a comma after it.
};

}  // namespace vaultrix
