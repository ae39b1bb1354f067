#pragma once

#include <string>
#include <vector>

#include "engine/content/type.h"

namespace engine {

/// What `app.json` says about the application as a whole.
struct AppSettings {
  static void Describe(Type<AppSettings>& type);
  void Check(const Node& node) const;

  std::string name;
  std::string version;
  std::string bundleIdentifier;
  std::string startScene;           ///< Path of the scene that opens first; empty for a blank one.
  std::vector<std::string> layers;  ///< At most 32. New objects are in the first.

  // Empty addresses talk to nobody.
  std::string dataServer;  ///< Base address of the remote settings, ending in "/data/".
  std::string replayEndpoint;
  std::string replayApiKey;  ///< A secret: never log or store it.
};

}  // namespace engine
