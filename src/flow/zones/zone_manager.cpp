/*
 * Recolours the world and swaps its scenery as levels load. At creation the manager subscribes to
 * the level-loaded event; from then on one handler decides on a new palette and another picks a
 * zone scene. The current palette lives only in the shared materials, the fog and the camera: a
 * random one shifts the colours it finds there, so palettes build on each other, while a fixed set
 * overwrites them. Floor and trousers are computed from the border and the shirts, which therefore
 * have to be coloured first.
 */
#include "flow/zones/zone_manager.h"

#include "engine/picture/camera.h"
#include "engine/picture/material.h"
#include "engine/picture/picture.h"
#include "flow/analytics/analytics.h"
#include "flow/levels/level_list.h"

namespace vaultrix {
namespace {

constexpr std::string_view kWaterDeep = "_ColorDepth";
constexpr std::string_view kWaterShallow = "_Colorwater";
constexpr std::string_view kSkyTop = "_ColorTop";
constexpr std::string_view kSkyBottom = "_ColorBottom";

// A new palette's hue differs from the last by this many hundredths of the colour circle.
constexpr int kLeastHueShift = 15;
constexpr int kHueShiftEnd = 50;

constexpr float FromHundredths(int hundredths) { return static_cast<float>(hundredths) / 100; }

// The offset is in hundredths of the colour circle: 20 takes a hue of 0.3 to 0.5. Saturation and
// brightness stay as they are.
Color HueShifted(Color color, int offset) {
  engine::Hsv hsv = engine::ToHsv(color);
  hsv.hue += FromHundredths(offset);
  return engine::FromHsv(hsv);
}

// A negative offset makes the colour paler: -20 takes a saturation of 0.9 to 0.7.
Color SaturatedCopy(Color color, int offset) {
  engine::Hsv hsv = engine::ToHsv(color);
  hsv.saturation += FromHundredths(offset);
  return engine::FromHsv(hsv);
}

}  // namespace

void ZoningColors::Describe(engine::Type<ZoningColors>& type) {
  type.Field("playerColor", &ZoningColors::playerColor)
      .Field("playerPantsSOffset", &ZoningColors::playerPantsSOffset)
      .Field("botColor", &ZoningColors::botColor)
      .Field("botPantsSOffset", &ZoningColors::botPantsSOffset)
      .Field("waterColor", &ZoningColors::waterColor)
      .Field("gradientTopColor", &ZoningColors::gradientTopColor)
      .Field("gradientBottomColor", &ZoningColors::gradientBottomColor)
      .Field("floorBorderColor", &ZoningColors::floorBorderColor)
      .Field("floorSOffset", &ZoningColors::floorSOffset)
      .Field("fogColor", &ZoningColors::fogColor);
}

// Does nothing when the loaded scenes hold no zone manager.
void ZoningColors::SetColors(engine::Engine& engine) const {
  if (auto* manager = engine.scenes().FindFirst<ZoneManager>()) manager->SetColors(*this);
}

void ZoneManager::Describe(engine::Type<ZoneManager>& type) {
  type.Base<PlixBehavior>()
      .Field("colorsZoning", &ZoneManager::colorsZoning)
      .Field("levelPerColors", &ZoneManager::levelPerColors)
      .Field("defaultColors", &ZoneManager::defaultColors)
      .Field("floorMaterial", &ZoneManager::floorMaterial)
      .Field("floorBorderMaterial", &ZoneManager::floorBorderMaterial)
      .Field("trampolinePlayerMaterial", &ZoneManager::trampolinePlayerMaterial)
      .Field("trampolineBotMaterial", &ZoneManager::trampolineBotMaterial)
      .Field("gradientMaterial", &ZoneManager::gradientMaterial)
      .Field("waterMaterial", &ZoneManager::waterMaterial)
      .Field("playerShirtMaterial", &ZoneManager::playerShirtMaterial)
      .Field("playerJeansMaterial", &ZoneManager::playerJeansMaterial)
      .Field("botShirtMaterial", &ZoneManager::botShirtMaterial)
      .Field("botPantsMaterial", &ZoneManager::botPantsMaterial)
      .Field("environmentZoning", &ZoneManager::environmentZoning)
      .Field("environmentSeasonalZoning", &ZoneManager::environmentSeasonalZoning)
      .Field("zonesList", &ZoneManager::zonesList)
      .Field("levelPerEnvironment", &ZoneManager::levelPerEnvironment)
      .Action("DefaultColors", &ZoneManager::DefaultColors)
      .Action("LoadZone", &ZoneManager::LoadZone);
}

void ZoneManager::OnCreate() {
  auto& onLevelLoaded = gameData->onLevelLoaded;
  // Clearing the flag here leaves at most one of the two zone handlers bound, so a level load
  // can't bring in two zones. Palettes are independent of this choice.
  if (environmentSeasonalZoning) environmentZoning = false;
  if (environmentZoning) onLevelLoaded.BindListener({this, &ZoneManager::LoadZoneOfLevel});
  if (colorsZoning) onLevelLoaded.BindListener({this, &ZoneManager::CheckPalette});
  if (environmentSeasonalZoning) onLevelLoaded.BindListener({this, &ZoneManager::LoadZoneOfDay});
}

void ZoneManager::CheckPalette() {
  const int level = gameData->levelNumber.value();
  // The first level keeps the colours it finds.
  if (level <= 1) return;
  // Zero would make the remainder below a division by zero.
  if (levelPerColors <= 0) {
    LogError("ZoneManager - levelPerColors must be positive");
    return;
  }
  // With 3 levels to a palette, the colours change at levels 4, 7 and 10, where (level - 1) % 3 is
  // 0. Loading the same level again, as on a retry, keeps the palette because the number equals
  // the one remembered.
  if (level != _previousLevelNumber && (level - 1) % levelPerColors == 0) RandomPalette();
  _previousLevelNumber = level;
}

// One offset serves every colour, so the hues keep their distances from each other. The shift
// starts from what the materials hold now, not from the default set.
void ZoneManager::RandomPalette() {
  // Starting below the least shift makes the loop draw at least once; it draws again until the
  // offset is large enough to notice.
  int offset = 0;
  while (offset < kLeastHueShift) offset = engine().random().Below(0, kHueShiftEnd);
  const auto shift = [offset](engine::Material& material, std::string_view property) {
    material.SetColor(property, HueShifted(material.GetColor(property), offset));
  };

  for (const auto& material : {floorBorderMaterial, trampolinePlayerMaterial, playerShirtMaterial,
                               trampolineBotMaterial, botShirtMaterial}) {
    shift(*material, engine::kBaseColor);
  }
  // Has to follow the loop, since it reads the new border and shirt colours. Only the offsets of
  // the default set are used here, not its colours.
  DeriveColors(defaultColors);
  shift(*waterMaterial, kWaterDeep);
  shift(*waterMaterial, kWaterShallow);
  shift(*gradientMaterial, kSkyTop);
  shift(*gradientMaterial, kSkyBottom);

  engine::Picture& picture = engine().picture();
  picture.fog.color = HueShifted(picture.fog.color, offset);
  // There may be no main camera; the fog is shifted all the same.
  if (engine::Camera* camera = picture.mainCamera()) {
    camera->backgroundColor = HueShifted(camera->backgroundColor, offset);
  }
}

// Overwrites whatever earlier palettes left, so the result doesn't depend on them, apart from the
// floor setting read in DeriveColors.
void ZoneManager::SetColors(const ZoningColors& forceColors) {
  floorBorderMaterial->setColor(forceColors.floorBorderColor);
  trampolinePlayerMaterial->setColor(forceColors.playerColor);
  playerShirtMaterial->setColor(forceColors.playerColor);
  trampolineBotMaterial->setColor(forceColors.botColor);
  botShirtMaterial->setColor(forceColors.botColor);
  // Comes after the border and shirts for the same reason as in RandomPalette.
  DeriveColors(forceColors);
  // A fixed set has a single water colour, so deep and shallow water look alike until other
  // colours are put in.
  waterMaterial->SetColor(kWaterDeep, forceColors.waterColor);
  waterMaterial->SetColor(kWaterShallow, forceColors.waterColor);
  gradientMaterial->SetColor(kSkyTop, forceColors.gradientTopColor);
  gradientMaterial->SetColor(kSkyBottom, forceColors.gradientBottomColor);

  engine::Picture& picture = engine().picture();
  picture.fog.color = forceColors.fogColor;
  if (engine::Camera* camera = picture.mainCamera()) {
    camera->backgroundColor = forceColors.gradientTopColor;
  }
}

// Takes the base colours from the materials and only the saturation offsets from the argument.
// That lets a random palette, which has no colour set of its own, share this step with a fixed
// one.
void ZoneManager::DeriveColors(const ZoningColors& offsets) {
  // With the floor setting off, the floor is plain white whatever its border looks like.
  floorMaterial->setColor(gameData->gameSettings.changeFloorColor.value
                              ? SaturatedCopy(floorBorderMaterial->color(), offsets.floorSOffset)
                              : engine::kWhite);
  playerJeansMaterial->setColor(
      SaturatedCopy(playerShirtMaterial->color(), offsets.playerPantsSOffset));
  botPantsMaterial->setColor(SaturatedCopy(botShirtMaterial->color(), offsets.botPantsSOffset));
}

// Without an analytics manager there is no day to go by, and no zone is loaded.
void ZoneManager::LoadZoneOfDay() {
  if (auto* analytics = gameData->GetManager<Analytics>()) LoadZone(analytics->GetRetentionDay());
}

// The zone number comes from the level, unless a forced zone replaces it; a replay that names a
// level overrides both with its own day.
void ZoneManager::LoadZone(int forceZone) {
  // Checked before anything is unloaded, so bad settings leave the present scenery in place. It
  // also keeps the remainder at the end from dividing by zero.
  if (zonesList.empty() || levelPerEnvironment <= 0) {
    LogError("ZoneManager - Zoning needs zones and a positive levelPerEnvironment");
    return;
  }
  engine::Scenes& scenes = engine().scenes();
  if (!currentZoneScene.empty()) {
    // The remembered scene may no longer be loaded, so it is looked up by path first.
    if (Scene* loaded = scenes.FindByPath(currentZoneScene.scenePath)) scenes.Unload(*loaded);
  }

  int zone = BlockOfLevel(gameData->levelNumber.value(), levelPerEnvironment);
  // A forced zone of -1 means none, and the level decides.
  if (forceZone != kNoForcedZone) zone = forceZone;
  const auto* analytics = gameData->GetManager<Analytics>();
  if (analytics != nullptr && analytics->currentReplay &&
      !analytics->currentReplay->levelName.empty()) {
    zone = analytics->currentReplay->retentionDay;
  }
  // Numbers past the end start over: with 4 zones, day 9 gives entry 1. A negative number counts
  // as 0; cast to an unsigned type as it is, it would become a huge one.
  currentZoneScene = zonesList[static_cast<size_t>(std::max(zone, 0)) % zonesList.size()];
  scenes.Load(currentZoneScene.scenePath);
}

}  // namespace vaultrix
