#pragma once

// How each kind of value is read from content and copied. Specialise `Codec` to add a kind; a
// record with a `Describe` needs nothing more (see type.h).

#include <fmt/core.h>

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/context.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/dictionary.h"
#include "engine/core/math.h"

namespace engine {

/// Needs `static void Read(const Node&, T&, const Reading&)`. May add
/// `static void Copy(const T& from, T& to, const Copying&)`, where assignment is not enough, and
/// `static void AfterLoad(T&, const Loaded&)`.
template <class T>
struct Codec;

template <class T>
void ReadValue(const Node& node, T& value, const Reading& reading) {
  Codec<T>::Read(node, value, reading);
}

template <class T>
void CopyValue(const T& from, T& to, const Copying& copying) {
  if constexpr (requires { Codec<T>::Copy(from, to, copying); }) {
    Codec<T>::Copy(from, to, copying);
  } else {
    to = from;
  }
}

template <class T>
void FinishValue([[maybe_unused]] T& value, [[maybe_unused]] const Loaded& loaded) {
  if constexpr (requires { Codec<T>::AfterLoad(value, loaded); }) {
    Codec<T>::AfterLoad(value, loaded);
  }
}

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, std::string& value);
/// A list of numbers, or one number for every axis.
void ReadPlain(const Node& node, Vector2& value);
void ReadPlain(const Node& node, Vector3& value);
void ReadPlain(const Node& node, Vector4& value);
/// Euler angles.
void ReadPlain(const Node& node, Quaternion& value);
/// "#rrggbb", "#rrggbbaa", or three or four numbers.
void ReadPlain(const Node& node, Color& value);

/// A value that needs nothing but its node.
template <class T>
concept Plain = requires(const Node& node, T& value) {
  ReadPlain(node, value);
};

template <Plain T>
struct Codec<T> {
  static void Read(const Node& node, T& value, const Reading&) { ReadPlain(node, value); }
};

/// An enumeration whose members count up from 0 and are named, in that order, by a function beside
/// it: `constexpr auto MemberNames(Side) { return std::array{"Left", "Right"}; }`.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  MemberNames(value);
};

template <NamedEnum T>
std::string_view NameOf(T value) {
  const auto names = MemberNames(value);
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : "";
}

template <NamedEnum T>
struct Codec<T> {
  static void Read(const Node& node, T& value, const Reading&) {
    const auto names = MemberNames(T{});
    std::string choices;
    for (size_t i = 0; i < names.size(); ++i) {
      if (node.AsText() == names[i]) {
        value = static_cast<T>(i);
        return;
      }
      choices.append(i == 0 ? "" : ", ").append(names[i]);
    }
    node.Fail(fmt::format("\"{}\" is not one of {}", node.AsText(), choices));
  }
};

/// `null`, or the value.
template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, const Reading& reading) {
    if (node.IsNull()) return value.reset();
    ReadValue(node, value ? *value : value.emplace(), reading);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Copying& copying) {
    if (!from) return to.reset();
    CopyValue(*from, to.emplace(), copying);
  }
  static void AfterLoad(std::optional<T>& value, const Loaded& loaded) {
    if (value) FinishValue(*value, loaded);
  }
};

/// A list. Its items are made in place, so they need not be movable.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Node& node, std::vector<T>& list, const Reading& reading) {
    list = std::vector<T>(node.size());
    for (size_t i = 0; i < list.size(); ++i) {
      if constexpr (std::same_as<T, bool>) {
        list[i] = node[i].AsBool();
      } else {
        ReadValue(node[i], list[i], reading);
      }
    }
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to,
                   const Copying& copying) requires(!Plain<T>) {
    to = std::vector<T>(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], copying);
  }
  static void AfterLoad(std::vector<T>& list, const Loaded& loaded) requires(!Plain<T>) {
    for (T& item : list) FinishValue(item, loaded);
  }
};

/// A record with keys of the author's choosing. Reading adds to the entries that are there.
template <class T>
struct Codec<Dictionary<T>> {
  static void Read(const Node& node, Dictionary<T>& entries, const Reading& reading) {
    for (const auto& [key, value] : node.members()) ReadValue(value, entries[key], reading);
  }
  static void Copy(const Dictionary<T>& from, Dictionary<T>& to, const Copying& copying) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key], copying);
  }
  static void AfterLoad(Dictionary<T>& entries, const Loaded& loaded) {
    for (auto& entry : entries) FinishValue(entry.second, loaded);
  }
};

template <class T>
struct Codec<Ramp<T>> {
  static void Read(const Node& node, Ramp<T>& ramp, const Reading& reading) {
    ramp.keys.clear();
    for (const Node& item : node.items()) {
      if (item.size() != 2) item.Fail("expected [time, value]");
      const float time = item[0].AsFloat();
      if (!ramp.keys.empty() && time < ramp.keys.back().time) item.Fail("times must not fall");
      ramp.keys.push_back({.time = time});
      ReadValue(item[1], ramp.keys.back().value, reading);
    }
  }
};

/// `null`; an asset's name; a template's path; or the path of an object, which also stands for its
/// transform and its components. `T` must be complete where the field is described.
template <class T>
struct Codec<Ref<T>> {
  static bool Accepts(const Referable& thing) { return dynamic_cast<const T*>(&thing) != nullptr; }

  static void Read(const Node& node, Ref<T>& ref, const Reading& reading) {
    ref = node.IsNull() ? nullptr
                        : static_cast<T*>(&reading.FindTarget(node, typeid(T), &Accepts,
                                                              std::is_base_of_v<Asset, T>));
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Copying& copying) {
    to = copying.Redirect(from);
  }
};

}  // namespace engine
