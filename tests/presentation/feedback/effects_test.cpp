/*
 * Sends feedback requests through the dispatcher and checks what reaches the camera, the
 * post-processing profile, the particles, the haptics and the clock. A typical test calls Answer
 * to set the entries for Jump and Landing, opens the rig so that the managers exist, makes a
 * request and then runs time in steps. Expected values depend on the rig's authored look: vignette
 * intensity 0.25 and field of view 50. The shake-by-type and slow motion tests call their managers
 * directly instead.
 */
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "feedback_fixture.h"
#include "presentation/feedback/effects/post_process_manager.h"
#include "presentation/feedback/effects/screenshake.h"
#include "presentation/feedback/effects/slow_motion_manager.h"
#include "presentation/feedback/feedbacks.h"

namespace vaultrix {
namespace {

using engine::HapticKind;
using testing::ElementsAre;

// Both entries belong to Jump: the view change finds no manager and is logged, and the vibration
// after it still plays. Landing exists with no entries, so it logs nothing, unlike Fever, which
// has no object.
TEST_F(FeedbackTest, AMissingObjectOrManagerIsLoggedAndTheRestStillPlays) {
  Answer(R"({"type": "FOVData"}, {"type": "VibrationData", "hapticType": "Warning"})");
  game.Open(R"([{"components": {"FeedbackDispatcher": {}, "VibrationManager": {}}}])");
  Request(FeedbackType::Fever);
  Request(FeedbackType::Landing);
  Request(FeedbackType::Jump);
  EXPECT_THAT(game.errors,
              ElementsAre("Feedback Fever not found.", "GetManager: There are no FOVManager"));
  EXPECT_EQ(haptics->played.back(), HapticKind::Warning);
  EXPECT_EQ(game.Asset<FeedbackObject>("Jump").feedbacks[0]->myName(), "FOV");
}

TEST_F(FeedbackTest, ATypeListedTwiceLeavesTheLaterTypesUnmapped) {
  auto& objects = game.Asset<Feedbacks>("Feedbacks").objects;
  // The list now reads Jump, Landing, Jump. Landing is lost although it stands before the repeat,
  // while Jump itself still answers, as no error says it was not found.
  objects.emplace_back(game.Asset<FeedbackObject>("Jump"));
  game->scenes().Create("Dispatcher").Add<FeedbackDispatcher>();
  Request(FeedbackType::Jump);
  Request(FeedbackType::Landing);
  EXPECT_THAT(game.errors,
              ElementsAre("Feedback Jump is listed twice.", "Feedback Landing not found."));
}

// Rises from 0.25 to 0.75, holds for the one second given here and falls back. The rise and the
// fall take half a second each, which comes from the entry's defaults.
constexpr const char* kRedPulse = R"({"type": "VignetteData", "color": "#ff0000", "intensity": 0.75,
  "instantStart": false, "startEase": "Linear", "hasDuration": true, "duration": 1, "endEase": "Linear"})";

TEST_F(FeedbackTest, APulseRisesHoldsAndComesBackInRealTime) {
  Answer(kRedPulse, R"({"type": "BloomData", "intensity": 1})");
  OpenRig();
  // At this scale two real seconds are 0.02 game seconds, so a pulse on game time would hardly
  // have begun.
  game->time().setTimeScale(0.01f);
  Request(FeedbackType::Landing);  // The profile has no bloom.
  Request(FeedbackType::Jump);
  // Quarter-second samples: 0.5 is midway up, five samples at 0.75 run from 0.5 s to 1.5 s, then
  // 0.5 and 0.25 lead down.
  for (const float expected : {0.5f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.5f, 0.25f}) {
    game.Run(0.25);
    EXPECT_FLOAT_EQ(vignette().intensity.applied(), expected);
    if (expected == 0.75f) {
      EXPECT_EQ(vignette().color.applied(), engine::kRed);
    }
  }
  EXPECT_EQ(vignette().color.applied(), engine::kBlack);
  // No tween may outlive the pulse, or it would go on writing to the profile.
  EXPECT_EQ(game->tweens().count(), 0);
  EXPECT_THAT(game.errors, ElementsAre());
}

TEST_F(FeedbackTest, APulseCutsShortTheLastOfItsKind) {
  Answer(kRedPulse, R"({"type": "VignetteData", "intensity": 1, "hasEnd": false})");
  OpenRig();
  Request(FeedbackType::Jump);
  game.Run(0.25);
  Request(FeedbackType::Landing);
  // Three seconds outlast the first pulse, so its fall would have pulled the intensity back to
  // 0.25 had it not been stopped.
  game.Run(3);
  EXPECT_EQ(vignette().intensity.value, 1);

  VignetteData entry;
  EXPECT_EQ(entry.intensity, 0.25f) << "starts from the authored look, not the working one";
  entry.ResetCameraSettings(game.engine());
  EXPECT_EQ(vignette().intensity.value, 0.25f);
}

// Here resetSettings wins over the intensity of 1 in the same entry. No frame runs between the
// request and the checks, so the reset is immediate and also ends the pulse that was still
// holding.
TEST_F(FeedbackTest, AResetEntryGoesBackToTheAuthoredLook) {
  Answer(kRedPulse, R"({"type": "VignetteData", "intensity": 1, "resetSettings": true})");
  OpenRig();
  Request(FeedbackType::Jump);
  game.Run(1);
  Request(FeedbackType::Landing);
  EXPECT_EQ(vignette().intensity.value, 0.25f);
  EXPECT_EQ(game->tweens().count(), 0);
}

TEST_F(FeedbackTest, ViewKicksNeverAddUpAndReturnToTheViewTheyFound) {
  Answer(R"({"type": "FOVData", "isRelative": true})",
         R"({"type": "FOVData", "isRelative": true, "instantStart": false, "instantEnd": true,
             "hasDuration": true})");
  OpenRig();
  // Differs from the authored 50, so that a return to the view found can be told from a return to
  // the authored one.
  fieldOfView() = 40;
  for (int kick = 0; kick < 3; ++kick) {
    Request(FeedbackType::Jump);
    // Each kick comes while the one before is still on its way back, yet gives 40 + 10 = 50 and
    // not more, since it counts from the resting view.
    EXPECT_EQ(fieldOfView(), 50);
    game.Run(0.125);
  }
  Request(FeedbackType::Landing);
  // The last kick eases in, so it first puts the view back to 40. It is at 50 by 0.75 s and has
  // snapped back by 1 s.
  EXPECT_EQ(fieldOfView(), 40);
  game.Run(0.75);
  EXPECT_EQ(fieldOfView(), 50);
  game.Run(0.25);
  EXPECT_EQ(fieldOfView(), 40);
}

TEST_F(FeedbackTest, AViewWithoutAnEndStaysUntilItIsReset) {
  Answer(R"({"type": "FOVData", "FOV": 80, "hasEnd": false})",
         R"({"type": "FOVData", "resetFOV": true, "isRelative": true, "instantStart": false})");
  OpenRig();
  Request(FeedbackType::Jump);
  game.Run(1);
  EXPECT_EQ(fieldOfView(), 80);
  // The reset eases to the camera's authored 50; isRelative has no say in it, though the view
  // stands at 80.
  Request(FeedbackType::Landing);
  game.Run(1);
  EXPECT_EQ(fieldOfView(), 50);
}

TEST_F(FeedbackTest, ParticlesPlayWhereTheyAreAskedForAndCleanUp) {
  game.Put("assets/puff.json", R"({"puff": {"type": "ParticleEffect", "burst": 3}})");
  game.Put("templates/puff.json", R"({"name": "Puff", "rotation": [0, 90, 0],
    "components": {"ParticleSystem": {"effect": "puff"}}})");
  Answer(R"({"type": "ParticleEffectsData", "particleTemplate": "puff", "positionOffset": [0, 1, 0],
             "rotationOffset": [90, 0, 0]})");
  OpenRig();
  SceneObject& runner = game.Object("Shaker");
  // The offset alone tips up onto forward, and the rotation is then applied to that. A zero
  // quaternion adds no turn, so up stays forward. The identity keeps the template's own 90 degrees
  // about y, which turns it to the right. Another rotation replaces the template's: 180 degrees
  // about y gives backward.
  const struct {
    Quaternion requested;
    Vector3 up;
  } cases[] = {{engine::kZeroQuaternion, kForward},
               {kNoRotation, kRight},
               {engine::FromEuler({0, 180, 0}), -kForward}};
  for (const auto& c : cases) {
    RequestFeedback(data(), FeedbackType::Jump, Ref(runner), Vector3(1, 2, 3), c.requested);
    const auto& puff = game.Get<engine::ParticleSystem>("Puff");
    EXPECT_TRUE(puff.playing());
    // The requested height of 2 plus the offset of 1 gives 3.
    EXPECT_EQ(puff.transform().position(), Vector3(1, 3, 3));
    EXPECT_TRUE(engine::NearlyEqual(puff.transform().up(), c.up));
    game.Run(1.5);
    // Each puff must be gone before the next case, which looks it up by the same name.
    ASSERT_EQ(game->scenes().FindObject("Puff"), nullptr);
  }
  // The flag is off on the shared template itself, not just on the copies made from it.
  EXPECT_FALSE(
      game->templates().Find("puff")->root().Require<engine::ParticleSystem>().playOnCreate);
}

TEST_F(FeedbackTest, OverlappingShakesLeaveTheCameraAtRest) {
  Answer(R"({"type": "ScreenshakeData"})");
  OpenRig();
  // Shakes that come from a feedback entry run despite this setting, and despite the stopped
  // clock; the setting governs Shake by type, tested below.
  data().screenshakeDisabled.setValue(true);
  game->time().setTimeScale(0);
  const Transform& shaker = game.Object("Shaker").transform();
  for (int shake = 0; shake < 3; ++shake) {
    Request(FeedbackType::Jump);
    game.Run(0.125);
    EXPECT_NE(shaker.localPosition(), Vector3(0));
  }
  game.Run(1);
  // A shake that took the displaced camera for its rest position would end away from zero.
  EXPECT_EQ(shaker.localPosition(), Vector3(0));
}

TEST_F(FeedbackTest, ShakesByTypeHonourTheSettingAndTheDirection) {
  OpenRig();
  auto& manager = game.Get<ScreenshakeManager>("Managers");
  // The rig lists a shake for Splash but none for Jump, so this starts nothing.
  manager.Shake(FeedbackType::Jump);
  data().screenshakeDisabled.setValue(true);
  manager.Shake(FeedbackType::Splash);
  EXPECT_EQ(game->tweens().count(), 0);

  data().screenshakeDisabled.setValue(false);
  // The direction gives only the way: its length of 9 is dropped and the strength of 2 is used,
  // hence (0, -2, 0).
  manager.Shake(FeedbackType::Splash, {0, -9, 0});
  game.RunFrames(6);  // To the end of the first jolt.
  const Vector3 offset = game.Object("Shaker").transform().localPosition();
  EXPECT_LT(glm::distance(offset, Vector3(0, -2, 0)), 0.01f);
}

TEST_F(FeedbackTest, HapticsFollowThePlayersSwitch) {
  Answer(R"({"type": "VibrationData", "hapticType": "Failure", "continuous": true})",
         R"({"type": "VibrationData", "hapticType": "Success", "continuous": true,
             "stopContinuousHaptic": true, "intensity": 0.5, "sharpness": 0.25, "duration": 2})");
  OpenRig();
  // Both entries are requested once with vibration disabled and once enabled, yet Failure and
  // Success are each recorded a single time.
  for (const bool disabled : {true, false}) {
    data().vibrationDisabled.setValue(disabled);
    Request(FeedbackType::Jump);
    Request(FeedbackType::Landing);
  }
  EXPECT_THAT(haptics->played,
              ElementsAre(HapticKind::Selection, HapticKind::Selection, HapticKind::Failure));
  EXPECT_THAT(haptics->started,
              ElementsAre(engine::ContinuousHaptic{0.5f, 0.25f, 2, HapticKind::Success}));
  EXPECT_EQ(haptics->stops, 1);
}

TEST_F(FeedbackTest, SlowMotionScalesTimeAndStepsAndEndsAtOne) {
  OpenRig();
  engine::Time& time = game->time();
  // Neither 1 nor the slow value, so the test shows that slow motion ends at 1 and does not
  // restore the scale it found.
  time.setTimeScale(1.2f);
  game.Get<SlowMotionManager>("Managers").StartSlowMotion(2);
  game.Run(1.75);
  EXPECT_EQ(time.timeScale(), 0.5f);
  // The physics step shrinks with the scale: 0.02 * 0.5 = 0.01.
  EXPECT_FLOAT_EQ(time.fixedStep(), 0.01f);
  EXPECT_EQ(vignette().intensity.value, 0.75f);
  game.Run(0.75);
  EXPECT_EQ(time.timeScale(), 1);
  EXPECT_FLOAT_EQ(time.fixedStep(), 0.02f);
  EXPECT_EQ(vignette().intensity.value, 0.25f);
}

TEST_F(FeedbackTest, SlowMotionDropsAPendingStopAndTakesItsTintAlong) {
  OpenRig();
  auto& manager = game.Get<SlowMotionManager>("Managers");
  manager.StartSlowMotion(1);
  // With one argument the call takes seconds; with two, the scale comes first. A duration of 0
  // sets no end, and the stop due from the first call must not cut this one short.
  manager.StartSlowMotion(0.25f, 0);
  game.Run(3);
  EXPECT_EQ(game->time().timeScale(), 0.25f);

  manager.StopSlowMotion();
  // The post-processing manager sits on the same object and goes too, so the tint has to be
  // cleared even though nothing is left to fade it out.
  manager.object().Destroy();
  game.Run(0.125);
  EXPECT_EQ(vignette().intensity.value, 0.25f);
}

}  // namespace
}  // namespace vaultrix
