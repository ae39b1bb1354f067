/*
 * Draws a small scene through a post profile and compares single pixels with colours worked out by
 * hand. Each test passes its effects as text to the fixture, which writes them into the profile,
 * reopens the scene and returns a frame, so one screen can serve several settings in turn.
 */
#include <gtest/gtest.h>

#include "engine/picture/post_effects.h"
#include "support/test_screen.h"

namespace engine {
namespace {

using tests::Difference;

/// A white square in the top right of a dull red screen.
class Post : public testing::Test {
 protected:
  // Takes the inside of a JSON object, without its braces. The content is written before the scene
  // that refers to it by name is opened.
  Pixels Shoot(std::string_view effects) {
    screen.Put("assets/things.json", fmt::format(R"({{
      "cube": {{ "type": "Mesh", "shapes": [{{ "size": [2, 2, 0.01] }}] }},
      "white": {{ "type": "Material", "shader": "unlit" }},
      "look": {{ "type": "PostProfile", {} }} }})",
                                                 effects));
    screen.Open(R"([
      { "name": "Eye", "components": { "Camera": { "backgroundColor": [0.4, 0.2, 0.2] },
                                       "PostVolume": { "authoredProfile": "look" } } },
      { "position": [1.5, 4, 10],
        "components": { "MeshRenderer": { "mesh": "cube", "materials": ["white"] } } }])");
    return screen.Shoot();
  }

  static constexpr Color kBackground{0.4f, 0.2f, 0.2f};
  tests::TestScreen screen{180, 320};
};

TEST_F(Post, IdleAndSwitchedOffEffectsCostNothing) {
  Shoot(R"("bloom": { "threshold": 0 }, "chromaticAberration": {}, "colorAdjustments": {},
           "vignette": { "intensity": 1 })");
  // The vignette is authored at intensity 1, so without this it would colour the corner read
  // below.
  screen.Get<PostVolume>("Eye").workingProfile().vignette->intensity.overridden = false;
  for (int frame = 0; frame < 3; ++frame) screen.Shoot();  // The first four rehearse the effects.
  EXPECT_LT(Difference(screen.Shoot().At(0, 0), kBackground), 0.01f);
  // The cube needs this one call, which leaves none for the effects.
  EXPECT_EQ(screen.renderer().drawCalls(), 1);
}

TEST_F(Post, ColoursComeOutAsAdjusted) {
  // The centre pixel shows the background. Exposure acts on linear light: 2.2 stops through a
  // gamma of 2.2 double the stored 0.4. Contrast 50 stretches the distance from 0.5 by half: 0.5 -
  // 0.1 * 1.5 = 0.35. Without saturation the grey is 0.3 * 0.4 + 0.7 * 0.2 = 0.26.
  const std::vector<std::pair<std::string, Color>> cases{
      {R"("postExposure": 2.2)", {0.8f, 0.4f, 0.4f}},
      {R"("contrast": 50)", {0.35f, 0.05f, 0.05f}},
      {R"("colorFilter": [0.5, 1, 0])", {0.2f, 0.2f, 0}},
      {R"("hueShift": 120)", {0.2f, 0.4f, 0.2f}},
      {R"("saturation": -100)", {0.26f, 0.26f, 0.26f}},
  };
  for (const auto& [adjustment, expected] : cases) {
    const Pixels shot = Shoot(R"("colorAdjustments": {)" + adjustment + "}");
    EXPECT_LT(Difference(shot.At(90, 160), expected), 0.01f) << adjustment;
  }
}

TEST_F(Post, TheVignetteColoursWhatIsFarFromItsCentre) {
  const std::string vignette = R"("intensity": 0.5, "color": "#0000ff", "center": [0.5, 0])";
  const Pixels shot = Shoot(R"("vignette": {)" + vignette + "}");
  EXPECT_LT(Difference(shot.At(90, 0), kBackground), 0.01f);
  EXPECT_LT(Difference(shot.At(0, 319), {0, 0, 1}), 0.01f);
  EXPECT_GT(Shoot(R"("vignette": { "smoothness": 1, )" + vignette + "}").At(90, 120).b,
            shot.At(90, 120).b + 0.1f);
}

TEST_F(Post, ChromaticAberrationFringesTheEdgesOfWhite) {
  const Pixels shot = Shoot(R"("chromaticAberration": { "intensity": 1 })");
  // Red has the background's value while green and blue are still white, so red was read from
  // beyond the square's edge.
  EXPECT_LT(Difference(shot.At(130, 299), {0.4f, 1, 1}), 0.01f);
}

TEST_F(Post, BloomSpreadsOnlyWhatIsBrighterThanItsThreshold) {
  // The added text continues the JSON object, so it must start with a comma.
  const auto bloom = [&](const std::string& more) {
    return Shoot(R"("bloom": { "threshold": 0.5, "intensity": 2)" + more + "}");
  };
  const Pixels plain = bloom("");
  EXPECT_GT(plain.At(130, 236).g, kBackground.g + 0.1f);
  // The background's strongest channel, 0.4, stays below the threshold of 0.5.
  EXPECT_LT(Difference(plain.At(20, 20), kBackground), 0.01f);
  // Light tinted red adds no green, which also shows that this pixel is outside the white square.
  EXPECT_NEAR(bloom(R"(, "tint": "#ff0000")").At(130, 236).g, kBackground.g, 0.01f);
  EXPECT_LT(bloom(R"(, "scatter": 0)").At(130, 220).g, plain.At(130, 220).g - 0.02f);
  EXPECT_TRUE(bloom(R"(, "dirtIntensity": 5)").bytes != plain.bytes);
}

}  // namespace
}  // namespace engine
