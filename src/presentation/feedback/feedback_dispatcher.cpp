/*
 * Pairs the feedback types with content's objects by name at creation, then plays an object's
 * entries on request. The shorter `DOFeedback` overloads fill in place and rotation and end in the
 * last one, which writes the request into each entry and executes it.
 */
#include "presentation/feedback/feedback_dispatcher.h"

#include "presentation/feedback/feedbacks.h"

namespace vaultrix {

void FeedbackDispatcher::BuildDictionary() {
  const auto names = MemberNames(FeedbackType{});
  // The index of a name becomes the enum's value, so `MemberNames` must keep the enum's order:
  // "Bounce" at index 0 stands for value 0.
  for (size_t value = 0; value < names.size(); ++value) {
    for (const Ref<FeedbackObject>& candidate : gameData->feedbacks->objects) {
      if (!candidate || candidate->name() != names[value]) continue;
      // `emplace` refuses a second object for a type and leaves the first in place.
      if (!feedbacks.emplace(static_cast<FeedbackType>(value), candidate).second) {
        return LogError(fmt::format("Feedback {} is listed twice.", names[value]));
      }
    }
  }
}

void FeedbackDispatcher::DOFeedback(FeedbackType type, Vector3 position) {
  DOFeedback(type, nullptr, position, engine::kZeroQuaternion);
}

void FeedbackDispatcher::DOFeedback(FeedbackType type, SceneObject& target) {
  DOFeedback(type, target, target.transform().position());
}

void FeedbackDispatcher::DOFeedback(FeedbackType type, SceneObject& target, Vector3 position) {
  DOFeedback(type, target, position, target.transform().rotation());
}

void FeedbackDispatcher::DOFeedback(FeedbackType type, Ref<SceneObject> target, Vector3 position,
                                    Quaternion rotation) {
  const auto found = feedbacks.find(type);
  if (found == feedbacks.end() || !found->second) {
    return LogError(fmt::format("Feedback {} not found.", engine::NameOf(type)));
  }
  for (const auto& entry : found->second->feedbacks) {
    entry->target = target;
    entry->position = position;
    entry->rotation = rotation;
    entry->Execute(*gameData);
  }
}

}  // namespace vaultrix
