#pragma once

#include <map>

#include "flow/plix_behavior.h"
#include "presentation/feedback/feedback_type.h"

namespace vaultrix {

class FeedbackObject;

/// Plays the effects that content lists for a moment of play, so that whoever raises the moment
/// need not know them. Find it with `GameData::GetManager` at each request.
class FeedbackDispatcher final : public PlixBehavior {
 public:
  /// With no target, the rotation is the all-zero quaternion.
  void DOFeedback(FeedbackType type, Vector3 position = Vector3(0));
  /// The target's place in the world fills in what isn't given.
  void DOFeedback(FeedbackType type, SceneObject& target);
  void DOFeedback(FeedbackType type, SceneObject& target, Vector3 position);
  /// Starts every effect before it returns. A type that has no feedback object logs an error.
  void DOFeedback(FeedbackType type, Ref<SceneObject> target, Vector3 position,
                  Quaternion rotation);

  /// Pairs each type with the object of its name. It stops, with an error, at a second such object.
  void BuildDictionary();

 private:
  void OnCreate() override { BuildDictionary(); }

  std::map<FeedbackType, Ref<FeedbackObject>> feedbacks;
};

/// Calls `DOFeedback` on the scene's dispatcher. If there is none, the registry logs it.
template <class... Details>
void RequestFeedback(GameData& gameData, FeedbackType type, Details&&... details) {
  if (auto* dispatcher = gameData.GetManager<FeedbackDispatcher>()) {
    dispatcher->DOFeedback(type, details...);
  }
}

}  // namespace vaultrix
