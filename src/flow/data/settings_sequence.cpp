/*
 * Downloads the settings file, keeps it on disk and fills `gameData->gameSettings` from the disk
 * copy. The two routines share nothing but that file, so when a download fails or is rejected, the
 * copy of an earlier run is read instead. Each step is awaited in turn, and the variables get
 * their values only after the read.
 */
#include "flow/data/settings_sequence.h"

#include "engine/content/app_settings.h"
#include "engine/services/data_files.h"
#include "engine/services/http_client.h"

namespace vaultrix {
namespace {

constexpr std::string_view kSettingsFile = "config.json";
constexpr std::chrono::seconds kDownloadTimeout{1};
constexpr size_t kLargestSettingsFile = size_t{1} << 20;

engine::PendingResponse RequestSettings(const PlixBehavior& service) {
  const engine::AppSettings& app = service.engine().app();
  // Nothing is put between the server and the bundle identifier, so `dataServer` must bring its
  // own separator.
  const std::string address =
      fmt::format("{}{}_{}.json", app.dataServer, app.bundleIdentifier, app.version);
  service.LogInfo(address, "PlixData");
  return service.engine().http().Send({.address = app.dataServer.empty() ? "" : address,
                                       .timeout = kDownloadTimeout,
                                       .largestResponse = kLargestSettingsFile});
}

// Both early returns leave the file on disk untouched.
void StoreSettings(const PlixBehavior& service, const engine::HttpResponse& response) {
  if (response.error) return service.LogInfo(*response.error);
  // A hotel's login page comes with a status of success too.
  if (!GameSettings::IsSettingsFile(response.body)) {
    return service.LogInfo("The response is not a settings file");
  }
  if (const auto error = service.engine().files().Write(kSettingsFile, response.body)) {
    service.LogError(fmt::format("Cannot write {}: {}", kSettingsFile, error.message()));
  }
}

Routine Download(PlixBehavior& service) {
  const engine::PendingResponse response = RequestSettings(service);
  co_await Until([&response] { return response->done; });
  StoreSettings(service, *response);
  co_await NextFrame();
}

Routine Load(PlixBehavior& service) {
  co_await NextFrame();
  const std::optional<std::string> text = service.engine().files().Read(kSettingsFile);
  if (!text || !service.gameData->gameSettings.Overwrite(*text, service.engine().log())) {
    service.LogError("Cannot load Game Settings!");
  }
}

}  // namespace

Routine RunSettingsSequence(PlixBehavior& service) {
  // Starts from a new object, so that nothing of an earlier sequence is left when the load fails.
  service.gameData->gameSettings = GameSettings();
  co_await Download(service);
  co_await Load(service);
  // Runs after a failed load too.
  service.gameData->gameSettings.Init(service.engine());
}

}  // namespace vaultrix
