#pragma once

#include <string>

#include "engine/core/dictionary.h"

namespace engine {
class Engine;
}

namespace vaultrix {

/// The base of a set of remote variables: tuning values that differ from install to install, and
/// whose candidates a server can change without a new release.
class PlixSettings {
 public:
  virtual ~PlixSettings() = default;

  /// Gives each variable its value for this install.
  virtual PlixSettings& Init(engine::Engine& engine) = 0;
  /// As JSON, in the form of the settings file.
  virtual std::string GetSerialized() const = 0;

  std::string version;  ///< Of the settings file.

  /// Each variable's chosen value as text, by name. Every analytics record carries it.
  static inline engine::Dictionary<std::string> serializableSettings;
  /// Makes every variable take its first built-in candidate, and neither store nor report it.
  static inline bool overrideValues = false;
};

}  // namespace vaultrix
