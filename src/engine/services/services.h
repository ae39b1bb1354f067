#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/services/analytics_file.h"
#include "engine/services/culture.h"
#include "engine/services/data_files.h"
#include "engine/services/device.h"
#include "engine/services/haptics.h"
#include "engine/services/http_client.h"
#include "engine/services/save_store.h"
#include "engine/services/settings_store.h"

namespace engine {

struct AppSettings;

/// Everything through which the engine reaches the device and the network, each after what it uses.
struct Services {
  /// An empty `dataFolder` keeps everything in memory; an empty culture name follows the system's;
  /// without a motor the haptics do nothing.
  Services(const std::filesystem::path& dataFolder, std::string_view cultureName,
           std::shared_ptr<Haptics> motor, const Log& log);

  SettingsStore settings;
  DataFiles files;
  HttpClient http;
  SaveStore saveStore;
  Culture culture;
  Device device;
  std::shared_ptr<Haptics> haptics;
  AnalyticsFile analytics;
};

/// Lets `VAULTRIX_DATA_SERVER`, `VAULTRIX_REPLAY_ENDPOINT` and `VAULTRIX_REPLAY_API_KEY` replace
/// the service settings. One that is set but empty switches its service off.
void OverrideFromEnvironment(AppSettings& app);

}  // namespace engine
