/*
 * Builds the services, wiring them to one another, and applies environment variables to the
 * application's settings.
 */
#include "engine/services/services.h"

#include <cstdlib>

#include "engine/content/app_settings.h"

namespace engine {

// Members are built in the order of their declaration, so `files` and `http` exist before
// `saveStore` refers to them.
Services::Services(const std::filesystem::path& dataFolder, std::string_view cultureName,
                   std::shared_ptr<Haptics> motor, const Log& log)
    : settings(dataFolder, log),
      files(dataFolder),
      saveStore(files, http),
      culture(cultureName),
      device(settings),
      haptics(motor ? std::move(motor) : std::make_shared<Haptics>()),
      analytics(files, log) {}

void OverrideFromEnvironment(AppSettings& app) {
  const auto read = [](const char* variable, std::string& setting) {
    // A variable that is not set leaves the setting alone.
    if (const char* value = std::getenv(variable)) setting = value;
  };
  read("VAULTRIX_DATA_SERVER", app.dataServer);
  read("VAULTRIX_REPLAY_ENDPOINT", app.replayEndpoint);
  read("VAULTRIX_REPLAY_API_KEY", app.replayApiKey);
}

}  // namespace engine
