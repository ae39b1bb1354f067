/*
 * Checks shipped content that a short playtest might never show. One test loads each environment
 * and zone scene into a running game and looks for mesh vertices in the space of the courses. The
 * other compiles the shader of each material the game's assets hold. Both start a game of their
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/host/window.h"
#include "engine/picture/mesh_renderer.h"
#include "engine/render/gpu/gpu.h"
#include "engine/scene/scenes.h"
#include "game/shipped_game.h"

namespace engine {
namespace {

/// Whether any of it is where courses are built, or in the camera's way above them.
bool IsInTheWay(const MeshRenderer& renderer) {
  // Judged in world space, with no limit along z or downwards: a vertex at x = 8, y = -50 counts,
  // one at x = 9 doesn't.
  const auto inCorridor = [&](const Vertex& vertex) {
    const Vector3 place = renderer.transform().ToWorldPoint(vertex.position);
    return std::abs(place.x) < 9 && place.y < 30;
  };
  return std::ranges::any_of(renderer.mesh->slots(), [&](const Geometry& slot) {
    return std::ranges::any_of(slot.vertices, inCorridor);
  });
}

TEST(Scenery, KeepsClearOfTheCourse) {
  tests::ShippedGame game;
  game->Wait(1);
  Scenes& scenes = game->engine().scenes();
  int checked = 0;
  for (const SceneReference& reference : scenes.buildScenes()) {
    const std::string& path = reference.scenePath;
    if (!path.starts_with("environments/") && !path.starts_with("scenes/zones/")) continue;
    // The running game may have loaded this scene already.
    if (scenes.FindByPath(path) == nullptr) scenes.Load(path);
    // Loading can take several frames, and the roots are read only once it is over.
    ASSERT_TRUE(game->RunUntil([&] { return !scenes.busy(); }));
    for (SceneObject* root : scenes.FindByPath(path)->roots()) {
      const auto renderers = root->FindAllInHierarchy<MeshRenderer>();
      EXPECT_TRUE(std::ranges::none_of(renderers, [](auto* it) { return IsInTheWay(*it); }))
          << path << ": " << root->name() << " at z = " << root->transform().position().z;
      ++checked;
    }
  }
  // Fails if no path matched the prefixes, when the loop would have checked nothing.
  EXPECT_GT(checked, 0);
}

// Shaders are compiled when first shown, which for some is many levels into the game.
TEST(Materials, EveryShaderCompiles) {
  tests::ShippedGame game;
  // Declared before the Gpu, so it is also destroyed after it.
  const Window window({.offScreen = true});
  Gpu gpu(game->engine().content());
  for (const Material* material : game->engine().assets().FindAll<Material>()) {
    EXPECT_NO_THROW(gpu.Use(*material)) << material->name();
  }
}

}  // namespace
}  // namespace engine
