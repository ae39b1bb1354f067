#pragma once

#include <string_view>
#include <vector>

#include "flow/plix_behavior.h"

namespace vaultrix {

/// Rearranges each freshly loaded level for its kind: the first is run alone, every seventh is a
/// bonus level with three diamonds for each one, and the others are races against the computer.
class RaceManager final : public PlixBehavior {
 public:
  /// The name of the root object that holds the computer runner's side of a race.
  static constexpr std::string_view kSecondLane = "Second Lane";

  static void Describe(engine::Type<RaceManager>& type);

  bool secondLane = false;  ///< The opponent gets a copy of the course, not half of this one.
  Vector3 secondLaneOffset{-5, 0, 0};
  Vector3 oneLaneOffset{-1, 0, 0};  ///< To the opponent's half; the player's lies opposite.
  Ref<Template> finishRace;         ///< Replaces the level's finish when there are two lanes.
  Ref<Template> bot;

 private:
  using Objects = std::vector<SceneObject*>;
  /// Fills `newRoot` from the root objects that the level was loaded with.
  using Layout = void (RaceManager::*)(const Objects& roots, SceneObject& newRoot);

  void OnCreate() override;

  void OnLevelLoaded();
  void Arrange(Layout layout, std::string_view rootName);
  void BonusLevel(const Objects& roots, SceneObject& extras);
  void SecondLane(const Objects& roots, SceneObject& lane);
  void OneLane(const Objects& roots, SceneObject& lane);

  /// Puts a copy of `original` under `parent`, at `offset` from `model` and turned as that is.
  void CopyBeside(const SceneObject& model, Vector3 offset, const SceneObject& original,
                  SceneObject& parent) const;
  /// Moves `model` to the player's half, and puts a copy of `original` on the opponent's.
  void Split(SceneObject& model, const SceneObject& original, SceneObject& lane) const;
};

}  // namespace vaultrix
