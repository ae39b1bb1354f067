#pragma once

#include <string>

#include "flow/plix_behavior.h"

namespace vaultrix {

/// One effect in the answer to a moment, with its settings. Each kind hands itself to its manager.
class FeedbackData : public engine::Referable {
 public:
  /// The kind of effect as a label: "FOV" for `FOVData`.
  virtual std::string myName() const;
  virtual void Execute(GameData& /*gameData*/) {}

  // The request being played. All requests share the entry, so read these during `Execute` only.
  Ref<SceneObject> target;
  Vector3 position{0};
  Quaternion rotation = engine::kZeroQuaternion;

 protected:
  /// A manager that is missing is reported by the registry, and the entry is skipped.
  template <class Manager>
  void HandTo(GameData& gameData) {
    if (Manager* manager = gameData.GetManager<Manager>()) manager->Execute(*this);
  }
};

/// Plays the entries of one kind. The main scene holds one manager of each.
class FeedbackManager : public PlixBehavior {
 public:
  /// Starts the effect and returns; it runs on by itself. Throws for an entry of another kind.
  virtual void Execute(FeedbackData& data) = 0;
};

}  // namespace vaultrix
