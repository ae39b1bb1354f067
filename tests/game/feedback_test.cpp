/*
 * Requests each kind of feedback from the shipped game and checks that scene, camera and picture
 * effects return to where they were. The values to compare with are taken after six seconds of
 * settling, and six more seconds let the last effects run out.
 */
#include <gmock/gmock.h>

#include "engine/content/assets.h"
#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/picture/post_effects.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "shipped_game.h"

namespace vaultrix {
namespace {

TEST(ShippedFeedback, EveryMomentIsAnsweredAndLeavesNothingBehind) {
  tests::ShippedGame game;
  game->Wait(6);
  game.errors.clear();
  engine::Engine& engine = game->engine();
  // A reference, so that the checks at the end read the live camera, while the field of view below
  // is a copy.
  const engine::Camera& camera = *engine.picture().mainCamera();
  const int objects = engine.scenes().objectCount();
  const float fieldOfView = camera.fieldOfView;

  for (size_t type = 0; type < MemberNames(FeedbackType{}).size(); ++type) {
    RequestFeedback(*engine.assets().Find<GameData>("GameData"), static_cast<FeedbackType>(type));
    game->Wait(0.05);
  }
  // Without this, the later check of the count would also pass if no feedback had created
  // anything.
  EXPECT_GT(engine.scenes().objectCount(), objects);
  game->Wait(6);

  EXPECT_THAT(game.errors, testing::IsEmpty());
  EXPECT_EQ(engine.scenes().objectCount(), objects);
  EXPECT_NEAR(camera.fieldOfView, fieldOfView, 0.01f);
  EXPECT_EQ(camera.transform().parent()->localPosition(), Vector3(0));
  const engine::PostProfile& look = camera.object().Require<engine::PostVolume>().workingProfile();
  EXPECT_EQ(look.bloom.value().intensity.applied(), 0);
  EXPECT_EQ(look.chromaticAberration.value().intensity.applied(), 0);
  EXPECT_EQ(look.colorAdjustments.value().postExposure.applied(), 0);
  EXPECT_EQ(look.vignette.value().intensity.applied(), 0);
}

}  // namespace
}  // namespace vaultrix
