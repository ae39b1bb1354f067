#include "engine/services/services.h"

#include <cstdlib>

#include "engine/content/app_settings.h"
#include "engine/engine.h"

namespace engine {

Services::Services(const EngineOptions& options, const Log& log)
    : settings(options.dataFolder, log),
      files(options.dataFolder),
      saveStore(files, http),
      culture(options.culture),
      device(settings),
      haptics(options.haptics ? options.haptics : std::make_shared<Haptics>()),
      analytics(files, log) {}

void OverrideFromEnvironment(AppSettings& app) {
  const auto read = [](const char* variable, std::string& setting) {
    if (const char* value = std::getenv(variable)) setting = value;
  };
  read("VAULTRIX_DATA_SERVER", app.dataServer);
  read("VAULTRIX_REPLAY_ENDPOINT", app.replayEndpoint);
  read("VAULTRIX_REPLAY_API_KEY", app.replayApiKey);
}

SettingsStore& Engine::settings() { return services_->settings; }
DataFiles& Engine::files() { return services_->files; }
HttpClient& Engine::http() { return services_->http; }
SaveStore& Engine::saveStore() { return services_->saveStore; }
const Culture& Engine::culture() const { return services_->culture; }
Device& Engine::device() { return services_->device; }
Haptics& Engine::haptics() { return *services_->haptics; }
DesignAnalytics& Engine::designAnalytics() { return services_->analytics; }
PublisherAnalytics& Engine::publisherAnalytics() { return services_->analytics; }

}  // namespace engine
