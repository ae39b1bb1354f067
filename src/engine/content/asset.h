#pragma once

#include <string>
#include <string_view>

#include "engine/content/type.h"
#include "engine/core/relay.h"

namespace engine {

class Engine;
class RegisteredType;

/// Named data that belongs to no scene and lives as long as the engine.
class Asset : public Owner {
 public:
  /// Empty for an asset made at run time.
  const std::string& name() const { return name_; }
  /// The name under which its class is registered.
  const std::string& typeName() const;
  Engine& engine() const { return *engine_; }

 protected:
  /// Runs once every asset's fields are filled, after the hook of each asset that it refers to.
  virtual void OnEnable() {}
  /// Runs when the engine shuts down, after the scenes are gone.
  virtual void OnDisable() {}

 private:
  friend class Assets;

  Engine* engine_ = nullptr;
  std::string name_;
};

}  // namespace engine
