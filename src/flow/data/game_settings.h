#pragma once

#include <string>
#include <string_view>

#include "flow/data/plix_settings.h"
#include "flow/data/remote_variable.h"

namespace vaultrix {

/// The game's remote settings. The data service fills them in the first frames of a run, or up to a
/// second later when its server is slow; until then they hold 0, false and no text.
class GameSettings final : public PlixSettings {
 public:
  /// Whether `text` can serve as a settings file: it has to be a JSON object.
  static bool IsSettingsFile(std::string_view text);
  /// Whether a race can be run at that top speed.
  static bool IsPlayableSpeed(float speed);

  /// Overwrites what the text of a settings file holds and leaves the rest. A field of the wrong
  /// kind, and speeds that can't be played, are logged and skipped. False, with nothing read, when
  /// it is no settings file.
  bool Overwrite(std::string_view text, const engine::Log& log);

  GameSettings& Init(engine::Engine& engine) override;
  std::string GetSerialized() const override;

  /// `Init` has run, so the values are this install's own.
  bool initialized() const { return initialized_; }

  RemoteFloat playerSpeed{"playerSpeed"};  ///< Top speed of both runners, in units a second.
  RemoteBool grayscaledTrampolines{"grayscaledTrampolines"};            ///< Trampolines are white.
  RemoteBool breakTrampolinesOnGeometry{"breakTrampolinesOnGeometry"};  ///< Never drawn.
  RemoteBool changeFloorColor{"changeFloorColor"};  ///< The floor takes the palette's hue.
  RemoteString plixDataUrl{"plixDataUrl"};          ///< Only reported.

 private:
  bool initialized_ = false;
};

}  // namespace vaultrix
