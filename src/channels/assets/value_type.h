#pragma once

// What the channel templates need to know about a value type.

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/codec.h"
#include "engine/scene/scene.h"

namespace engine {
class Transform;
}

namespace TavikData {

/// Specialised by `TAVIK_DECLARE_FAMILY`: `kName` is the family's prefix, `Var` its variable class.
template <class T>
struct Family;

template <class T>
using VarOf = typename Family<T>::Var;

/// The value of the text family. It may be absent.
using Text = std::optional<std::string>;

/// Stands in logs for a value that is absent.
inline constexpr const char* kMissingValue = "<missing runtime>";

/// A value as logs show it. A record that gets a family has an overload beside it.
std::string TextOf(bool value);
std::string TextOf(int value);
std::string TextOf(float value);
std::string TextOf(const Text& value);
std::string TextOf(engine::Vector2 value);
std::string TextOf(engine::Vector3 value);
std::string TextOf(const engine::SceneReference& value);
std::string TextOf(const engine::Ref<engine::SceneObject>& value);
std::string TextOf(const engine::Ref<engine::Transform>& value);

template <engine::NamedEnum T>
std::string TextOf(T value) {
  return std::string(engine::NameOf(value));
}

}  // namespace TavikData
