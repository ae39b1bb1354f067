#pragma once

#include <string>
#include <vector>

#include "engine/content/type_registry.h"
#include "presentation/feedback/feedback_data.h"

namespace vaultrix {

/// The answer to the `FeedbackType` whose name this asset bears, letter for letter.
class FeedbackObject final : public engine::Asset {
 public:
  static void Describe(engine::Type<FeedbackObject>& type) {
    type.Field("feedbacks", &FeedbackObject::feedbacks);
  }

  std::vector<engine::AnyOf<FeedbackData>> feedbacks;  ///< In the order in which they play.
};

/// Every feedback object of the game.
class Feedbacks final : public engine::Asset {
 public:
  static void Describe(engine::Type<Feedbacks>& type) {
    type.Field("hash", &Feedbacks::hash).Field("objects", &Feedbacks::objects);
  }

  std::string hash;  ///< For content tools; the game never reads it.
  std::vector<Ref<FeedbackObject>> objects;
};

}  // namespace vaultrix
