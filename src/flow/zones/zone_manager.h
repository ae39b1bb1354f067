#pragma once

#include <vector>

#include "flow/plix_behavior.h"

namespace engine {
class Material;
}

namespace vaultrix {

/// A fixed set of the world's colours. The offsets are hundredths of saturation.
struct ZoningColors {
  static void Describe(engine::Type<ZoningColors>& type);

  /// Applies this set through the first zone manager, if there is one.
  void SetColors(engine::Engine& engine) const;

  Color playerColor;  ///< Trampolines and shirt.
  int playerPantsSOffset = -70;
  Color botColor;
  int botPantsSOffset = -50;
  Color waterColor;
  Color gradientTopColor;  ///< Also the camera's background.
  Color gradientBottomColor;
  Color floorBorderColor;
  int floorSOffset = -20;  ///< Of the floor against its border.
  Color fogColor;
};

/// Changes the look of the world as the player advances: turns the hue of the shared materials
/// when a new level loads, and loads scenery by level number or by days since the first launch.
class ZoneManager final : public PlixBehavior {
 public:
  static constexpr int kNoForcedZone = -1;

  static void Describe(engine::Type<ZoneManager>& type);

  void SetColors(const ZoningColors& forceColors);
  void DefaultColors() { SetColors(defaultColors); }
  /// Replaces the loaded zone scene by that of the current level, or by entry `forceZone`.
  void LoadZone(int forceZone);

  bool colorsZoning = false;
  int levelPerColors = 1;  ///< Levels that share a palette.
  /// Applied at destruction. Its offsets also serve the random palettes.
  ZoningColors defaultColors;
  Ref<engine::Material> floorMaterial;
  Ref<engine::Material> floorBorderMaterial;
  Ref<engine::Material> trampolinePlayerMaterial;
  Ref<engine::Material> trampolineBotMaterial;
  Ref<engine::Material> gradientMaterial;
  Ref<engine::Material> waterMaterial;
  Ref<engine::Material> playerShirtMaterial;
  Ref<engine::Material> playerJeansMaterial;
  Ref<engine::Material> botShirtMaterial;
  Ref<engine::Material> botPantsMaterial;

  bool environmentZoning = false;          ///< Zones by level number.
  bool environmentSeasonalZoning = false;  ///< Zones by day; wins over `environmentZoning`.
  std::vector<SceneReference> zonesList;
  int levelPerEnvironment = 7;
  SceneReference currentZoneScene;

 private:
  void OnCreate() override;
  void OnDestroy() override { DefaultColors(); }

  void CheckPalette();
  void RandomPalette();
  /// Gives the floor and the trousers their colours, from those of the border and the shirts.
  void DeriveColors(const ZoningColors& offsets);
  void LoadZoneOfLevel() { LoadZone(kNoForcedZone); }
  void LoadZoneOfDay();

  int _previousLevelNumber = 0;  ///< At the last palette check.
};

}  // namespace vaultrix
