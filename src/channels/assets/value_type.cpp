/*
 * Turns channel values into the text that logs show, with `kMissingValue` standing in for absent
 * text, an empty scene reference and a null object or transform.
 */
#include "channels/assets/value_type.h"

#include "engine/scene/scene_object.h"

namespace TavikData {

std::string TextOf(bool value) { return value ? "True" : "False"; }

std::string TextOf(int value) { return std::to_string(value); }

// Gives the shortest digits that read back as the same float, so 0.1f shows as 0.1.
std::string TextOf(float value) { return fmt::format("{}", value); }

std::string TextOf(const Text& value) { return value.value_or(kMissingValue); }

std::string TextOf(engine::Vector2 value) { return fmt::format("({}, {})", value.x, value.y); }

std::string TextOf(engine::Vector3 value) {
  return fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

std::string TextOf(const engine::SceneReference& value) {
  return value.empty() ? kMissingValue : value.scenePath;
}

std::string TextOf(const engine::Ref<engine::SceneObject>& value) {
  return value ? value->name() : kMissingValue;
}

std::string TextOf(const engine::Ref<engine::Transform>& value) {
  return value ? value->object().name() : kMissingValue;
}

}  // namespace TavikData
