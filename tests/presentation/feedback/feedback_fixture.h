/*
 * Sets up the game that the feedback tests run in. The constructor registers the types and writes
 * the assets, Answer rewrites the entries for the two feedback objects, and OpenRig then loads a
 * scene in which a dispatcher can pass requests to the managers. Tests give their answers before
 * they open a scene. The accessors for the camera and the vignette need the rig, as they look up
 * its Camera object.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/picture/camera.h"
#include "engine/picture/post_effects.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "presentation/feedback/types.h"
#include "support/game/test_game.h"
#include "support/recorded_haptics.h"

namespace vaultrix {

/// A game with two feedback objects, and a camera rig with every manager.
class FeedbackTest : public testing::Test {
 protected:
  FeedbackTest() {
    // A quarter second is 16 whole frames, which lets tests compare many values exactly.
    game.framesPerSecond = 64;  // So that times are exact in binary.
    game.options.haptics = haptics;
    game.Register(RegisterFeedbackTypes);
    game.Link("feedbacks", "Feedbacks");
    game.Put("assets/feedback.json", R"({
      "Feedbacks": {"type": "Feedbacks", "objects": ["Jump", "Landing"]},
      "look": {"type": "PostProfile", "vignette": {"intensity": 0.25}, "colorAdjustments": {}}})");
    // The Feedbacks asset names Jump and Landing, so both must exist even in a test that sets no
    // answers.
    Answer("", "");
  }

  /// Sets the entries that answer `Jump` and `Landing`.
  void Answer(std::string_view jump, std::string_view landing = "") {
    // Writes to the same path each time, so a later call replaces both lists; a landing left out
    // becomes empty.
    game.Put("assets/answers.json",
             fmt::format(R"({{"Jump": {{"type": "FeedbackObject", "feedbacks": [{}]}},
                              "Landing": {{"type": "FeedbackObject", "feedbacks": [{}]}}}})",
                         jump, landing));
  }

  void OpenRig() {
    // The camera is a child of Shaker, so a shake shows as Shaker's local position and leaves the
    // camera's own untouched.
    game.Open(R"([
      {"name": "Shaker", "children": [{"name": "Camera", "components": {
        "Camera": {"fieldOfView": 50}, "PostVolume": {"authoredProfile": "look"}}}]},
      {"name": "Managers", "components": {
        "FeedbackDispatcher": {}, "PostProcessManager": {}, "FOVManager": {},
        "ParticleEffectsManager": {}, "VibrationManager": {},
        "ScreenshakeManager": {"screenshakes": [
          {"screenshakeType": "Splash", "strength": [2, 0, 0], "randomness": 0}]},
        "SlowMotionManager": {"changePostProcess": true, "vignettingValue": 0.75}}}])");
    game.RunFrames(1);
  }

  GameData& data() { return game.data(); }
  void Request(FeedbackType type) { RequestFeedback(data(), type); }
  float& fieldOfView() { return game.Get<engine::Camera>("Camera").fieldOfView; }
  engine::Vignette& vignette() {
    // This is the working copy that effects change; the authored profile keeps its 0.25.
    return *game.Get<engine::PostVolume>("Camera").workingProfile().vignette;
  }

  // Shared with the game, so the test can read what was played.
  std::shared_ptr<tests::RecordedHaptics> haptics = std::make_shared<tests::RecordedHaptics>();
  tests::TestGame game;
};

}  // namespace vaultrix
