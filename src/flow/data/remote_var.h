#pragma once

#include <nlohmann/json.hpp>

#include "engine/services/json_text.h"
#include "flow/data/remote_variable.h"

namespace vaultrix {

/// Keeps and reports a value as its JSON text.
template <class T>
struct JsonForm {
  /// `T{}` when the stored text is no `T`.
  static T Load(const engine::SettingsStore& store, const std::string& key) {
    try {
      return engine::Json::parse(store.GetString(key)).get<T>();
    } catch (const engine::Json::exception&) {
      return T{};
    }
  }
  static void Store(engine::SettingsStore& store, const std::string& key, const T& value) {
    store.SetString(key, Text(value));
  }
  static std::string Text(const T& value) { return engine::JsonText(value); }
};

/// A remote variable of any type that converts to and from JSON. The game has none so far.
template <class T>
class RemoteVar : private RemoteVariable<T, JsonForm<T>> {
  using Base = RemoteVariable<T, JsonForm<T>>;

 public:
  using Base::Base;
  using Base::name;
  using Base::value;
  using Base::values;

  void SetValues(engine::Engine& engine, const std::vector<T>& builtIn) {
    engine.log().Error("Do not use RemoteVar yet.");
    Base::SetValues(engine, builtIn);
  }
};

}  // namespace vaultrix
