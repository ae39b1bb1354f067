/*
 * Checks meshes and textures that are described as shapes in JSON. Meshes are judged by their
 * volume, a single number that goes wrong when a face is missing, doubled or turned inwards.
 * Textures are judged by a few telling pixels and by a round trip through a file.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/picture/mesh.h"
#include "engine/picture/texture.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Only right for a closed surface whose triangles all face outwards.
float VolumeOf(const Geometry& geometry) {
  // Adds up the signed tetrahedra between the origin and each triangle. What lies outside the
  // surface cancels out, so the result does not depend on where the shape stands.
  float volume = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const auto corner = [&](size_t k) {
      return geometry.vertices[geometry.indices[i + k]].position;
    };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

std::string MeshOf(std::string_view shape) {
  // Placed away from the origin on purpose: there a missing face changes the sum, while one whose
  // plane runs through the origin would add nothing. The `shape` fragment lands in the same JSON
  // object.
  return fmt::format(
      R"({{ "it": {{ "type": "Mesh", "shapes": [{{ "sides": 64, "position": [3, 1, 2], {} }}] }} }})",
      shape);
}

TEST(Mesh, ShapesAreClosedAndFaceOutwards) {
  // The rounded box is a core with slabs, 1 + 3 = 4, twelve quarter cylinders, 0.75 pi, and eight
  // corners that make one ball, pi / 6. The third is 2 * 3 copies * 2 by mirroring = 12, and its
  // negative scale would turn the faces inwards if the winding were not flipped. A capsule's
  // height includes its caps: 4/3 pi + pi. A torus takes its radius to the middle of the tube and
  // its thickness as the tube's diameter.
  const std::vector<std::pair<std::string, float>> volumes{
      {R"("shape": "Box", "size": [1, 2, 3])", 6},
      {R"("shape": "Box", "size": 2, "rounding": 0.5, "detail": 8)", 4 + kPi * 0.75f + kPi / 6},
      {R"("shape": "Box", "scale": [-1, 1, 2], "mirror": true, "count": 3, "turn": [0, 40, 0])",
       12},
      {R"("shape": "Sphere", "radius": 1, "faceted": true)", kPi * 4 / 3},
      {R"("shape": "Capsule", "radius": 1, "height": 3)", kPi * 7 / 3},
      {R"("shape": "Cylinder", "radius": 1, "height": 2)", kPi * 2},
      {R"("shape": "Cylinder", "radius": 1, "topRadius": 0, "height": 3)", kPi},
      {R"("shape": "Torus", "radius": 2, "thickness": 1, "detail": 16)", kPi * kPi},
      {R"("shape": "Lathe", "points": [[0, 0], [1, 0], [1, 0], [0, 3]])", kPi},
      {R"("shape": "Group", "shapes": [{ "size": 2 }, { "size": 1 }])", 9},
      // Clockwise, and not convex.
      {R"("shape": "Extrusion", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])", 3},
  };
  for (const auto& [shape, volume] : volumes) {
    tests::TestEngine game;
    game.Put("assets/mesh.json", MeshOf(shape));
    // One percent leaves room for round shapes, which lose a little volume to their flat sides.
    EXPECT_NEAR(VolumeOf(game.Asset<Mesh>("it").slots().at(0)), volume, volume * 0.01f) << shape;
  }
}

TEST(Mesh, ShapesThatCannotBeBuiltAreContentErrors) {
  for (const char* shape : {R"("slot": -1)", R"("detail": 0)", R"("shape": "Extrusion")",
                            R"("shape": "Lathe")", R"("scale": [1, 0, 1])"}) {
    tests::TestEngine game;
    game.Put("assets/mesh.json", MeshOf(shape));
    // Put only stores the text; the content is read when the engine is first asked for, so the
    // error appears here.
    EXPECT_THROW(game.engine(), ContentError) << shape;
  }
}

TEST(Texture, LayersCoverEraseAndWrapFromTheBottomLeft) {
  tests::TestEngine game;
  game.Put("assets/texture.json",
           R"({ "it": { "type": "Texture", "size": 20, "tiled": true, "layers": [
    { "shape": "Polygon", "points": [[0, 0], [1, 0], [1, 0.5], [0, 0.5]], "color": "#ff0000" },
    { "shape": "Box", "center": [0.5, 0.25], "size": [0.4, 0.1], "rotation": 90, "erase": true },
    { "shape": "Circle", "center": [0, 0.25], "radius": 0.2, "color": "#0000ff" } ] } })");
  const Pixels pixels = game.Asset<Texture>("it").MakePixels();
  // The box is turned upright and erases columns 9 and 10, rows 1 to 8. Unturned it would have
  // erased this pixel and spared (10, 7).
  EXPECT_EQ(pixels.At(7, 5), kRed);
  EXPECT_EQ(pixels.At(7, 15).a, 0);
  EXPECT_EQ(pixels.At(10, 7).a, 0);
  // The circle sits on the left edge with a radius of 4 pixels; tiling brings its other half in on
  // the right.
  EXPECT_EQ(pixels.At(19, 5), (Color{0, 0, 1, 1}));
}

TEST(Texture, AFileComesBackAsItWasWrittenAndABrokenOneIsLogged) {
  const tests::TemporaryFolder folder;
  Pixels written(3, 2);
  // A single pixel in a corner, so that a flipped row or column would show.
  written.Set(2, 0, kRed);
  WritePng(written, folder.path() / "good.png");
  // On Linux this device fails writes as if the disk were full.
  EXPECT_THROW(WritePng(written, "/dev/full"), std::runtime_error);

  tests::TestEngine game;
  game.Put("good.png", ContentFiles(folder.path()).Read("good.png").value());
  game.Put("bad.png", "not a picture");
  game.Put("assets/textures.json", R"({ "good": { "type": "Texture", "file": "good.png" },
                                        "bad": { "type": "Texture", "file": "bad.png" } })");
  EXPECT_EQ(game.Asset<Texture>("good").MakePixels().bytes, written.bytes);
  // A broken picture does not stop the game: the texture turns out clear and the log names the
  // file.
  EXPECT_EQ(game.Asset<Texture>("bad").MakePixels().At(0, 0), kClear);
  EXPECT_THAT(game.errors, testing::ElementsAre(HasSubstr("bad.png")));
}

}  // namespace
}  // namespace engine
