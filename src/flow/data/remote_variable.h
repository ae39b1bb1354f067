#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/services/settings_store.h"
#include "flow/data/plix_settings.h"

namespace vaultrix {

/// How a bool, an integer, a float or a text is kept in the settings store and written as text.
template <class T>
struct PlainForm {
  static T Load(const engine::SettingsStore& store, const std::string& key) {
    if constexpr (std::is_same_v<T, bool>) {
      return store.GetInt(key) == 1;
    } else if constexpr (std::is_same_v<T, int>) {
      return store.GetInt(key);
    } else if constexpr (std::is_same_v<T, float>) {
      return store.GetFloat(key);
    } else {
      return store.GetString(key);
    }
  }

  static void Store(engine::SettingsStore& store, const std::string& key, const T& value) {
    if constexpr (std::is_integral_v<T>) {
      store.SetInt(key, static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      store.SetFloat(key, value);
    } else {
      store.SetString(key, value);
    }
  }

  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      return fmt::format("{}", value);
    }
  }
};

/// A value that each install draws once from a list of candidates, and keeps for as long as it is
/// on that list.
template <class T, class Form = PlainForm<T>>
class RemoteVariable {
 public:
  explicit RemoteVariable(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  /// Settles `value`. `builtIn` are the candidates unless the settings file gave some.
  void SetValues(engine::Engine& engine, const std::vector<T>& builtIn) {
    if (PlixSettings::overrideValues || values.empty()) values = builtIn;
    if (values.empty()) return engine.log().Error("No candidates for " + name_);
    if (PlixSettings::overrideValues) {
      value = values.front();
      return;
    }

    const std::string key = "_plixRemoteVariable_" + name_;
    const std::optional<T> stored = LoadCandidate(engine, key);
    const T chosen = stored ? *stored : Draw(engine, key);
    value = chosen;
    PlixSettings::serializableSettings[name_] = Form::Text(chosen);
  }

  /// 0, false or no text until `SetValues` has run.
  std::conditional_t<std::is_same_v<T, std::string>, std::optional<T>, T> value{};
  std::vector<T> values;  ///< The candidates.

 private:
  /// The stored choice, if it is still a candidate.
  std::optional<T> LoadCandidate(engine::Engine& engine, const std::string& key) const {
    if (!engine.settings().Has(key)) return std::nullopt;
    T stored = Form::Load(engine.settings(), key);
    engine.log().Info(fmt::format("Loading {} for {}", Form::Text(stored), name_));
    if (std::find(values.begin(), values.end(), stored) != values.end()) return stored;

    engine.log().Info("Resetting " + name_);
    engine.settings().Delete(key);
    return std::nullopt;
  }

  T Draw(engine::Engine& engine, const std::string& key) const {
    T drawn = values[engine.random().Below(0, static_cast<int>(values.size()))];
    engine.log().Info(fmt::format("Choosing {} for {}", Form::Text(drawn), name_));
    Form::Store(engine.settings(), key, drawn);
    return drawn;
  }

  std::string name_;
};

using RemoteBool = RemoteVariable<bool>;
using RemoteFloat = RemoteVariable<float>;
using RemoteInt = RemoteVariable<int>;
using RemoteString = RemoteVariable<std::string>;

}  // namespace vaultrix
