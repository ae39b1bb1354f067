#pragma once

#include <string>

namespace engine {

class SettingsStore;

/// 32 lower-case hexadecimal digits from the system's randomness, which no seed repeats.
std::string RandomIdentifier();

/// What the game runs on. The application's own name and version are in `AppSettings`.
class Device {
 public:
  explicit Device(SettingsStore& settings);

  const std::string& platform() const { return platform_; }                ///< Such as "Linux".
  const std::string& operatingSystem() const { return operatingSystem_; }  ///< With its version.
  const std::string& model() const { return model_; }
  /// Drawn at random once per install, so it says nothing about the hardware or its owner.
  std::string identifier();

 private:
  SettingsStore& settings_;
  std::string platform_;
  std::string operatingSystem_;
  std::string model_;
};

}  // namespace engine
