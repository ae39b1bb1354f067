/*
 * Renders a single frame of a small scene and checks five of its pixels, so one picture shows
 * sprite shape, cover, added light, depth and view distance together. Pixel rows count upwards
 * from the bottom.
 */
#include <gtest/gtest.h>

#include "support/test_screen.h"

namespace engine {
namespace {

using tests::Difference;

TEST(ParticlePass, ParticlesCoverOrAddLightAndAreHiddenByWallsAndDistance) {
  // Half of the 200 pixels spans ten units at depth ten, so x = -5 lands on column 100 - 50 = 50.
  tests::TestScreen screen(200, 200);
  screen.Put("assets/things.json", R"({
    "wall": { "type": "Mesh", "shapes": [{ "size": [1, 1, 0.1] }] },
    "black": { "type": "Material", "shader": "unlit", "colors": { "_BaseColor": "#000000" } },
    "paper": { "type": "ParticleEffect", "burst": 1, "sprite": "Square", "size": 4, "colors": ["#ff0000"] },
    "light": { "type": "ParticleEffect", "burst": 1, "sprite": "Disc", "size": 4, "colors": ["#ff0000"], "glow": 1 },
    "speck": { "type": "ParticleEffect", "burst": 1, "size": 4, "viewDistance": 5 } })");
  // Ten units ahead, one unit is ten pixels.
  screen.Open(R"([
    { "components": { "Camera": { "fieldOfView": 90, "backgroundColor": "#0000ff" } } },
    { "position": [-4.5, 0, 9], "components": { "MeshRenderer": { "mesh": "wall", "materials": ["black"] } } },
    { "position": [-5, 0, 10], "components": { "ParticleSystem": { "effect": "paper", "playOnCreate": true } } },
    { "position": [5, 0, 10], "components": { "ParticleSystem": { "effect": "light", "playOnCreate": true } } },
    { "position": [0, 5, 10], "components": { "ParticleSystem": { "effect": "speck", "playOnCreate": true } } }])");
  const Pixels shot = screen.Shoot();

  constexpr Color kBlue{0, 0, 1};
  // The square reaches 20 pixels from (50, 100) each way, so 18 across and 18 up is inside it. A
  // disc of that radius would miss, as the point is about 25 pixels away.
  EXPECT_LT(Difference(shot.At(68, 118), kRed), 0.02f) << "the square's corner";
  EXPECT_LT(Difference(shot.At(50, 100), kBlack), 0.02f) << "the wall before it";
  // Glowing red adds to the blue behind it; a covering sprite would leave plain red.
  EXPECT_LT(Difference(shot.At(150, 100), {1, 0, 1}), 0.02f) << "the disc's light";
  EXPECT_LT(Difference(shot.At(168, 118), kBlue), 0.02f) << "beside the disc";
  // The speck is about eleven units away, beyond its view distance of 5.
  EXPECT_LT(Difference(shot.At(100, 150), kBlue), 0.02f) << "too far to be drawn";
}

}  // namespace
}  // namespace engine
