/*
 * Names the fields that content can fill in the application settings and checks the list of
 * layers.
 */
#include "engine/content/app_settings.h"

#include "engine/scene/layers.h"

namespace engine {

void AppSettings::Describe(Type<AppSettings>& type) {
  type.Field("name", &AppSettings::name)
      .Field("version", &AppSettings::version)
      .Field("bundleIdentifier", &AppSettings::bundleIdentifier)
      .Field("startScene", &AppSettings::startScene)
      .Field("layers", &AppSettings::layers)
      .Field("dataServer", &AppSettings::dataServer)
      .Field("replayEndpoint", &AppSettings::replayEndpoint)
      .Field("replayApiKey", &AppSettings::replayApiKey);
}

void AppSettings::Check(const Node& node) const {
  // At least one layer is needed, as new objects go in the first; Layers::kMost is still accepted.
  if (layers.empty() || layers.size() > Layers::kMost) {
    node.Require("layers").Fail(fmt::format("expected 1 to {} layers", Layers::kMost));
  }
}

}  // namespace engine
