/*
 * Runs the zone manager, the textures manager and the level strip inside a test game, and reads
 * the outcome from shared materials, fog, camera, loaded scenes and labels. The fixture writes the
 * materials and three empty zone scenes before a test opens a scene that names them. Most tests
 * then enter levels one after another, and what one level leaves behind is the starting point of
 * the next.
 */
#include <gmock/gmock.h>

#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/picture/texture.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "flow/zones/zone_manager.h"
#include "support/game/test_game.h"

namespace vaultrix {
namespace {

using namespace std::chrono_literals;
using engine::kRed;

constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class ZonesTest : public tests::GameTest {
 protected:
  ZonesTest() {
    std::string materials;
    for (const char* name :
         {"floor", "floorBorder", "trampolinePlayer", "trampolineBot", "gradient", "water",
          "playerShirt", "playerJeans", "botShirt", "botPants"}) {
      // Each entry ends in a comma, so the list needs one more entry after the loop, which is the
      // texture "tiles".
      materials += fmt::format(R"("{}": {{ "type": "Material" }},)", name);
      materialFields_ += fmt::format(R"("{0}Material": "{0}",)", name);
    }
    Put("materials/all.json", "{" + materials + R"("tiles": { "type": "Texture" } })");
    for (const char* zone : {"0", "1", "2"}) {
      Put(fmt::format("environments/{}.json", zone), R"({ "objects": [] })");
    }
  }

  // The fields go between two lists of members and are followed by a comma, so they must hold at
  // least one member and end without a comma. The default colors are all red, so any other hue
  // comes from a drawn palette.
  void OpenZones(std::string_view fields) {
    OpenWithManagers(fmt::format(R"([{{ "name": "Zones", "components": {{ "Camera": {{}},
      "ZoneManager": {{ {} {}, "zonesList": ["environments/0", "environments/1", "environments/2"],
        "defaultColors": {{ "playerColor": "#ff0000", "botColor": "#ff0000", "fogColor": "#ff0000",
          "waterColor": "#ff0000", "gradientTopColor": "#ff0000", "gradientBottomColor": "#ff0000",
          "floorBorderColor": "#ff0000" }} }} }} }}])",
                                 materialFields_, fields));
    RunFrames(1);
    zones().DefaultColors();
  }
  ZoneManager& zones() { return Get<ZoneManager>("Zones"); }
  engine::Material& material(std::string_view name) { return Asset<engine::Material>(name); }

  /// Announces that level, and gives the names of the zones that are loaded afterwards.
  std::string Enter(int level) {
    // The number is set before the event goes out, so that whoever handles the event reads the new
    // level.
    data().levelNumber.setValue(level);
    data().onLevelLoaded.Dispatch();
    // Zones load over several frames, so the names are read only once no scene is loading.
    EXPECT_TRUE(RunUntil([&] { return !engine().scenes().busy(); }));
    std::string names;
    for (const Scene* scene : engine().scenes().loaded()) {
      // The names are joined without a gap: a result of "0" also proves that the zone before it is
      // gone, as two zones would give "01".
      if (scene->name() != "Test") names += scene->name();
    }
    return names;
  }

 private:
  // Members such as "floorMaterial": "floor", each with a comma after it, for OpenZones to put in
  // front of its own fields.
  std::string materialFields_;
};

TEST_F(ZonesTest, APaletteTurnsEveryHueByTheSameAmount) {
  OpenZones(R"("colorsZoning": true)");
  // The default colors above have no entry for the floor, which is still white before its setting
  // is turned on.
  EXPECT_EQ(material("floor").color(), engine::kWhite);
  data().gameSettings.changeFloorColor.value = true;
  Enter(2);

  // Red has hue 0, outside these bounds, so a palette that was never drawn fails here. The
  // border's hue then serves as the measure for all the others, which differ from it in saturation
  // alone.
  const float hue = engine::ToHsv(material("floorBorder").color()).hue;
  EXPECT_THAT(hue, testing::AllOf(testing::Gt(0.149f), testing::Lt(0.491f)));
  const std::pair<Color, float> saturations[] = {{material("floor").color(), 0.8f},
                                                 {material("trampolinePlayer").color(), 1},
                                                 {material("playerJeans").color(), 0.3f},
                                                 {material("trampolineBot").color(), 1},
                                                 {material("botPants").color(), 0.5f},
                                                 {material("water").GetColor("_ColorDepth"), 1},
                                                 {material("water").GetColor("_Colorwater"), 1},
                                                 {material("gradient").GetColor("_ColorTop"), 1},
                                                 {material("gradient").GetColor("_ColorBottom"), 1},
                                                 {engine().picture().fog.color, 1},
                                                 {Get<engine::Camera>("Zones").backgroundColor, 1}};
  for (const auto& [color, saturation] : saturations) {
    EXPECT_NEAR(engine::ToHsv(color).hue, hue, 1e-4);
    EXPECT_NEAR(engine::ToHsv(color).saturation, saturation, 1e-4);
  }

  // The materials are shared assets and outlive the manager, so its end has to bring the default
  // colors back.
  Object("Zones").Destroy();
  RunFrames(1);
  EXPECT_EQ(material("botShirt").color(), kRed);
}

TEST_F(ZonesTest, OnlyANewLevelThatStartsABlockDrawsAPalette) {
  OpenZones(R"("colorsZoning": true, "levelPerColors": 3)");
  std::vector<int> drawnAt;
  // Blocks of three start at levels 1, 4 and 7. Level 1 keeps the colors it finds, and the second
  // 4 is no new level.
  for (const int level : {1, 2, 4, 4, 5, 6, 7}) {
    const Color before = material("playerShirt").color();
    Enter(level);
    if (material("playerShirt").color() != before) drawnAt.push_back(level);
  }
  EXPECT_THAT(drawnAt, testing::ElementsAre(4, 7));
}

TEST_F(ZonesTest, ZonesFollowTheLevelNumberAndSurviveBadSettings) {
  OpenZones(R"("environmentZoning": true, "colorsZoning": true)");
  EXPECT_EQ(Enter(7), "0");
  EXPECT_EQ(Enter(8), "1");
  EXPECT_EQ(Enter(8), "1");
  // With three zones the choice wraps around, and level 22 is back at the first.
  EXPECT_EQ(Enter(22), "0");
  EXPECT_THAT(errors, testing::IsEmpty());

  zones().levelPerEnvironment = zones().levelPerColors = 0;
  EXPECT_EQ(Enter(9), "0");
  // Valid again, so that the empty list is the only bad setting for level 10. The error count
  // below covers both entries.
  zones().levelPerEnvironment = zones().levelPerColors = 1;
  zones().zonesList.clear();
  EXPECT_EQ(Enter(10), "0");
  EXPECT_EQ(errors.size(), 3);
}

TEST_F(ZonesTest, SeasonalZonesFollowTheDayEvenOnAClockThatWasSetBack) {
  OpenZones(R"("environmentZoning": true, "environmentSeasonalZoning": true)");
  // By level number, level 1 would get zone 0 and level 8 zone 1. The day gives the opposite, so
  // it alone decides. Going back nine days ends five days before the start, and even then the
  // result is a zone from the list.
  clock.SetLocalNow(clock.localNow() + 4 * 24h);
  EXPECT_EQ(Enter(1), "1");
  clock.SetLocalNow(clock.localNow() - 9 * 24h);
  EXPECT_EQ(Enter(8), "0");
}

TEST_F(ZonesTest, TheFloorHasNoReliefWithoutANormalTexture) {
  // Water stands in for the vertical border, so that its color can be told apart from the
  // horizontal one's.
  Open(R"([{ "components": { "TexturesManager": {
    "floorAlbedoTexture": "tiles", "borderColorB": "#ff0000", "floorSharedMaterial": "floor",
    "horizontalBorderSharedMaterial": "floorBorder", "verticalBorderSharedMaterial": "water" } } }])");
  EXPECT_EQ(material("floor").GetTexture("_BaseTexture"), &Asset<engine::Texture>("tiles"));
  EXPECT_EQ(*material("floor").floats.Find("_NormalScale"), 0);
  EXPECT_EQ(material("water").GetColor("_ColorB"), kRed);
}

TEST_F(ZonesTest, TheStripShowsTheBlockOfTheCurrentLevel) {
  OpenWithManagers(R"([{ "name": "Strip", "components": { "Rect": {}, "Canvas": {},
      "ZoningProgression": { "fillRect": "Fill", "backgroundLevelCompleted": "#00ff00",
                             "backgroundCurrentLevel": "#0000ff", "backgroundLevelNotCompleted": "#ff0000" } },
    "children": [
      { "name": "Fill", "components": { "Rect": { "size": [9, 8] } } },
      { "position": [10, 0, 0], "repeat": { "count": 3, "step": [50, 0, 0] },
        "components": { "Rect": {}, "Image": {} },
        "children": [{ "components": { "Rect": {}, "Label": {} } }] }] }])");
  // (1001 - 1) / 3 = 333 full blocks come before this level, so its block starts at 333 * 3 + 1 =
  // 1000, and 1001 is the second of its three.
  data().levelNumber.setValue(1001);
  manager().MainMenu();
  Run(1.5);

  const auto labels = Object("Strip").FindAllInHierarchy<engine::Label>();
  const std::pair<const char*, Color> expected[] = {
      {"1,000", kGreen}, {"1,001", kBlue}, {"1,002", kRed}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(labels.at(i)->text(), expected[i].first);
    EXPECT_EQ(labels.at(i)->object().FindInParents<engine::Image>()->color, expected[i].second);
  }
  // The second image lies at 10 + 50 = 60, which is how far the fill has grown from 9. Its height
  // stays.
  EXPECT_EQ(Get<engine::Rect>("Fill").size(), Vector2(60, 8));
}

}  // namespace
}  // namespace vaultrix
