/*
 * Opens small scenes under one fixed camera and checks what reaches the screen: colours at world
 * points, and the renderer's counts of draw calls and triangles. The fixture supplies meshes,
 * textures and materials by name, and each test places them. A colour is read by projecting a
 * world point through the camera and drawing a new frame, so the counts read afterwards belong to
 * the last of those frames.
 */
#include <gmock/gmock.h>

#include "engine/picture/camera.h"
#include "engine/picture/mesh_renderer.h"
#include "engine/picture/picture.h"
#include "engine/picture/texture.h"
#include "support/test_screen.h"

namespace engine {
namespace {

using tests::Difference;

// For blended or shaded colours. Channels of exactly 0 or 1 survive the trip through pixels
// unchanged, so those are compared with EXPECT_EQ.
constexpr float kSame = 0.02f;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A camera that looks down on the origin, with a blue background.
class World : public testing::Test {
 protected:
  World() {
    screen.Put("assets/things.json", R"({
      "cube": { "type": "Mesh", "shapes": [{ "shape": "Box" }], "distant": "tile" },
      "tile": { "type": "Mesh", "shapes": [{ "shape": "Plane" }] },
      "slab": { "type": "Mesh", "stretchFrom": 2, "shapes": [
        { "size": [1, 2, 2] }, { "size": [0.5, 2, 2], "position": [0.75, 0, 0], "mirror": true, "slot": 1 }] },
      "bars": { "type": "Texture", "tiled": true, "layers": [
        { "color": "#ffffff" }, { "shape": "Stripes", "count": 2, "color": "#404040" }] },
      "bumps": { "type": "Texture", "tiled": true, "relief": 0.2, "layers": [{ "shape": "Noise" }] },
      "red": { "type": "Material", "shader": "unlit", "colors": { "_BaseColor": "#ff0000" } },
      "green": { "type": "Material", "shader": "unlit", "colors": { "_BaseColor": "#00ff00" } },
      "glass": { "type": "Material", "shader": "unlit", "blend": "Alpha", "colors": { "_BaseColor": "#00ff0080" } },
      "paint": { "type": "Material",
        "colors": { "_BaseColor": "#c0c0c0", "_ColorA": "#ffff00", "_ColorB": "#00ffff" },
        "floats": { "_TileSize": 2, "_NormalScale": 1 },
        "vectors": { "_Direction": [1, 0, 0, 0] },
        "textures": { "_BaseTexture": "bars", "_NormalTexture": "bumps" } } })");
  }

  // The origin lies 10 below and 5 ahead, at atan(10 / 5) = 63.4 degrees down, so the rotation of
  // 63 puts it near the middle of the picture. The objects are joined to the camera's list, so the
  // text may not be empty.
  void Open(std::string_view objects) {
    screen.Open(fmt::format(R"([{{ "name": "Eye", "position": [0, 10, -5], "rotation": [63, 0, 0],
      "components": {{ "Camera": {{ "backgroundColor": "#0000ff" }} }} }}, {}])",
                            objects));
  }

  // The material's name also becomes the object's name, by which tests look it up.
  static std::string Cube(std::string_view material, std::string_view placement) {
    return fmt::format(R"({{ "name": "{0}", {1}, "components": {{
      "MeshRenderer": {{ "mesh": "cube", "materials": ["{0}"] }} }} }})",
                       material, placement);
  }

  // The point must be in view. What is returned is the nearest thing drawn there, not necessarily
  // something at that depth.
  Color ColorAt(Vector3 point) {
    const Vector3 place = screen.Get<Camera>("Eye").WorldToScreen(point);
    return screen.Shoot().At(static_cast<int>(place.x), static_cast<int>(place.y));
  }

  tests::TestScreen screen;
};

TEST_F(World, ThingsShowWhereTheCameraSaysWithSmoothEdges) {
  Open(Cube("red", R"("position": [2, 0, 2], "rotation": [0, 20, 0])"));
  const Vector3 place = screen.Get<Camera>("Eye").WorldToScreen({2, 0, 2});
  EXPECT_GT(place.x, 55);
  EXPECT_GT(place.y, 90);
  EXPECT_EQ(ColorAt({2, 0, 2}), kRed);
  // The mirrored point is empty, so a picture flipped left to right would fail.
  EXPECT_EQ(ColorAt({-2, 0, 2}), kBlue);
  // Unlit red and blue have only full or zero channels, so a value in between can come only from a
  // smoothed edge.
  EXPECT_THAT(screen.Shoot().bytes,
              testing::Contains(testing::AllOf(testing::Gt(50), testing::Lt(200))));
}

TEST_F(World, CopiesWithColoursOfTheirOwnShareADrawCallAndUnseenOnesAreLeftOut) {
  Open(Cube("red", R"("position": [-2, 0, 0])") + "," + Cube("green", R"("position": [0, 0, 0])") +
       "," +
       Cube("red", R"("position": [9, 0, 0], "repeat": { "count": 20, "step": [0, 0, -1] })"));
  // Recolours this one object; the shared call below must still draw it white next to a red one.
  screen.Get<MeshRenderer>("green").material().setColor(kWhite);
  EXPECT_EQ(ColorAt({-2, 0, 0}), kRed);
  EXPECT_EQ(ColorAt({0, 0, 0}), kWhite);
  EXPECT_EQ(screen.renderer().drawCalls(), 1);
  // Two boxes of 12 triangles each. The row of 20 runs out of view from x = 9 and would add 240.
  EXPECT_EQ(screen.renderer().triangles(), 24);
}

TEST_F(World, APlainerMeshStandsInFarAway) {
  // About 61 units from the camera and close to its line of sight. The two triangles counted are
  // the plane named as the cube's distant mesh, where the box has 12.
  Open(Cube("red", R"("position": [0, -45, 22])"));
  EXPECT_EQ(ColorAt({0, -45, 22}), kRed);
  EXPECT_EQ(screen.renderer().triangles(), 2);
}

TEST_F(World, GlassShowsWhatIsBehindItAndIsHiddenByWhatIsBefore) {
  Open(Cube("glass", R"("scale": [6, 0.1, 6])") + "," + Cube("red", R"("position": [2, 1, 0])") +
       "," + Cube("red", R"("position": [-2, -1, 0], "scale": [-1, 1, 1])"));
  EXPECT_EQ(ColorAt({2, 1, 0}), kRed);
  // The glass has an alpha of about one half, so it mixes green evenly with the red below. That
  // red must already be drawn when the glass is blended. The negative scale also covers a mirrored
  // mesh.
  EXPECT_LT(Difference(ColorAt({-2, -1, 0}), {0.5f, 0.5f, 0}), kSame);
}

TEST_F(World, AStretchedMeshKeepsTheWidthOfItsTrims) {
  // The slab is modelled 2 wide with trims of 0.5, and here it becomes 6 wide, from -3 to 3. The
  // trims stay 0.5, so green starts at 2.5. Plain scaling would start it at 1.5 and turn the point
  // at 2.3 green.
  Open(R"({ "position": [0, -0.5, 40], "scale": [6, 1, 84],
            "components": { "MeshRenderer": { "mesh": "slab", "materials": ["red", "green"] } } })");
  EXPECT_EQ(ColorAt({2.3f, 0, 0}), kRed);
  EXPECT_EQ(ColorAt({2.75f, 0, 0}), kGreen);
  EXPECT_EQ(ColorAt({3.2f, 0, 1}), kBlue);
}

TEST_F(World, FogHidesWhatIsFarAndAShadowFallsOnlyBelowItsCaster) {
  // The ground's top is at y = 0. One caster hangs above it and the other is below it, so only the
  // first may darken the surface.
  Open(Cube("paint", R"("position": [0, -0.5, 0], "scale": [8, 1, 40])") + R"(,
    { "position": [-1, 3, 0], "components": { "BlobShadow": {} } },
    { "position": [1, -1, 0], "components": { "BlobShadow": {},
      "Atmosphere": { "fog": { "color": "#00ff00", "start": 12, "end": 13 } } } })");
  // This point is nearly 15 units from the camera, past the fog's end at 13. The points compared
  // below are about 11.2 away, before its start at 12.
  EXPECT_EQ(ColorAt({0, 0, 6}), kGreen);
  EXPECT_LT(Difference(ColorAt({1, 0, 0}), ColorAt({0, 0, 0})), kSame);
  EXPECT_LT(ColorAt({-1, 0, 0}).r, ColorAt({0, 0, 0}).r - 0.2f);
}

TEST_F(World, EveryShaderPropertyChangesThePicture) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> shaders{
      {"lit", {"_BaseColor", "_Smoothness", "_Glow"}},
      {"gem", {"_BaseColor"}},
      {"floor", {"_BaseColor", "_BaseTexture", "_Smoothness", "_NormalTexture", "_NormalScale"}},
      {"stripes", {"_ColorA", "_ColorB"}},
      {"checker", {"_ColorA", "_TileSize"}},
      {"belt", {"_ColorB", "_Speed"}},
      {"water", {"_Colorwater", "_ColorDepth"}},
      {"sky", {"_ColorTop", "_ColorBottom"}},
  };
  Open(Cube("paint", R"("scale": [200, 1, 200])"));
  screen.Object("Eye").transform().setRotation(FromEuler({15, 0, 0}));
  screen->picture().light.above = kBlue;
  // Lets time pass first, since a speed has nothing to act on at time zero.
  screen.Run(0.25);
  auto& ground = screen.Get<MeshRenderer>("paint");
  for (const auto& [shader, properties] : shaders) {
    for (const std::string& property : properties) {
      // Goes back to the asset, so that changes made for the previous property don't carry over.
      ground.setSharedMaterial(screen.Asset<Material>("paint"));
      const auto sky = ground.sharedMaterial()->Copy();
      Material& material = shader == "sky" ? *sky : ground.material();
      material.shader = shader;
      // The sky is drawn by the camera, so its material is a separate copy and the ground stays as
      // it is. It comes last in the table, so no other shader is drawn before it.
      if (shader == "sky") screen.Get<Camera>("Eye").sky = material;
      const Pixels before = screen.Shoot();
      // The name is set as every kind of value in turn, which spares the table a type for each
      // property.
      material.SetColor(property, kRed);
      material.SetFloat(property, 0.5f);
      material.SetVector(property, {-10, 0, 0, 0});
      material.SetTexture(property, nullptr);
      EXPECT_TRUE(screen.Shoot().bytes != before.bytes) << shader << " " << property;
    }
  }
}

TEST_F(World, DebugLinesShowForTheirTimeInDevelopmentBuildsOnly) {
  for (const bool development : {false, true}) {
    screen.options.developmentBuild = development;
    Open("{}");
    const Pixels empty = screen.Shoot();
    screen->picture().DrawDebugLine(-kRight, kRight, kRed, 1);
    // The line lasts one second: it must still show after 0.9 and be gone after 1.1.
    screen.Run(0.9);
    EXPECT_EQ(screen.Shoot().bytes != empty.bytes, development);
    screen.Run(0.2);
    EXPECT_TRUE(screen.Shoot().bytes == empty.bytes);
  }
}

TEST_F(World, AFaultyShaderIsAContentErrorThatNamesIt) {
  screen.Put("shaders/unlit.glsl", "nonsense");
  Open(Cube("red", R"("scale": 1)"));
  // Opening the scene stays outside the matcher, so the error has to come from the first drawing.
  EXPECT_THAT([&] { screen.Shoot(); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("shaders/unlit.glsl")));
}

}  // namespace
}  // namespace engine
