/*
 * Checks ownership and lookup in the picture module: who owns a renderer's material, which camera
 * is the main one, and what a post volume may change. The tests load assets from JSON, change the
 * copy an object works with and confirm that the shared asset keeps its values.
 */
#include "engine/picture/picture.h"

#include <gtest/gtest.h>

#include "engine/picture/camera.h"
#include "engine/picture/mesh_renderer.h"
#include "engine/picture/post_effects.h"
#include "support/test_engine.h"

namespace engine {
namespace {

TEST(MeshRenderer, AnOwnMaterialChangesOneObjectAndGoesWithIt) {
  tests::TestEngine game;
  game.Put("materials/paint.json",
           R"({ "paint": { "type": "Material", "floats": { "_Glow": 2 } } })");
  game.Open(R"([{ "name": "A", "components": { "MeshRenderer": { "materials": ["paint"] } } }])");
  // Asking for the material gives the renderer a copy of its own, with the asset's values such as
  // `_Glow`. The Ref does not keep it alive, which lets the test see it go.
  const Ref<Material> own = game.Get<MeshRenderer>("A").material();
  own->setColor(kRed);
  EXPECT_EQ(game.Asset<Material>("paint").color(), kWhite);
  EXPECT_EQ(own->GetFloat("_Glow"), 2);

  // The copied object has a material of its own as well: it is red like the original's but
  // survives when that one is destroyed.
  auto& copy = game->scenes().Copy(game.Object("A"), kUp, kNoRotation).Require<MeshRenderer>();
  game.Object("A").Destroy();
  // Destruction is complete once a frame has run.
  game.RunFrames(1);
  EXPECT_FALSE(own);
  EXPECT_EQ(game->picture().renderers(), std::vector{&copy});
  EXPECT_EQ(copy.sharedMaterial()->color(), kRed);

  copy.setSharedMaterial(game.Asset<Material>("paint"));
  EXPECT_EQ(copy.sharedMaterial(), &game.Asset<Material>("paint"));
}

class CameraSeeker final : public Component {
 public:
  Ref<Camera> found;

 private:
  // Seeker comes first in the scene, so this runs before the cameras are created and still has to
  // find one.
  void OnCreate() override { found = engine().picture().mainCamera(); }
};

TEST(Picture, TheMainCameraIsKnownBeforeItIsCreatedAndGivesWayWhenSwitchedOff) {
  tests::TestEngine game;
  game.Register([](TypeRegistry& types) { types.Add<CameraSeeker>(); });
  game.Open(R"([{ "name": "Seeker", "components": { "CameraSeeker": {} } },
                { "name": "First", "components": { "Camera": {} } },
                { "name": "Second", "components": { "Camera": {} } }])");
  EXPECT_EQ(game.Get<CameraSeeker>("Seeker").found.get(), &game.Get<Camera>("First"));
  game.Get<Camera>("First").setEnabled(false);
  // The next camera takes over at once, with no frame in between; with none left the answer is
  // null.
  EXPECT_EQ(game->picture().mainCamera(), &game.Get<Camera>("Second"));
  game.Object("Second").setActive(false);
  EXPECT_EQ(game->picture().mainCamera(), nullptr);
}

TEST(PostVolume, TheWorkingProfileIsACopyThatLeavesTheAuthoredOneAlone) {
  tests::TestEngine game;
  game.Put("assets/post.json",
           R"({ "look": { "type": "PostProfile", "vignette": { "intensity": 0.5 } } })");
  game.Open(
      R"([{ "name": "Eye", "components": { "PostVolume": { "authoredProfile": "look" } } }])");
  PostProfile& working = game.Get<PostVolume>("Eye").workingProfile();
  // An effect that the authored profile lacks is missing from the working copy too.
  EXPECT_EQ(working.Find<Bloom>(), nullptr);
  EXPECT_EQ(working.Find<Vignette>()->intensity.applied(), 0.5f);
  working.Find<Vignette>()->intensity.value = 1;
  EXPECT_EQ(game.Asset<PostProfile>("look").vignette->intensity.value, 0.5f);
}

}  // namespace
}  // namespace engine
