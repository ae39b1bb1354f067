/*
 * Checks Ease over its whole range, at known points of single curves, and for the effect of its
 * third argument, the overshoot.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include "engine/content/codec.h"

namespace engine {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  constexpr int kSamples = 2000;
  // Goes through the values by number, so a new curve is covered as soon as MemberNames lists it.
  for (size_t i = 0; i < MemberNames(Easing{}).size(); ++i) {
    const auto easing = static_cast<Easing>(i);
    float last = 0;
    for (int sample = 0; sample <= kSamples; ++sample) {
      const float value = Ease(easing, static_cast<float>(sample) / kSamples);
      // Starting from 0, neighbouring samples 1/2000 apart may differ by at most 0.04. The end
      // must be exactly 1, as a finished tween rests there.
      ASSERT_NEAR(value, last, 0.04f) << NameOf(easing) << " at " << sample;
      last = value;
    }
    EXPECT_EQ(last, 1) << NameOf(easing);
  }
}

TEST(Easing, CurvesHaveTheirUsualShapes) {
  const struct {
    Easing easing;
    float time, value;
  } cases[] = {
      {Easing::Linear, 0.3f, 0.3f},        {Easing::OutSine, 1 / 3.f, 0.5f},
      {Easing::OutQuad, 0.5f, 0.75f},      {Easing::InOutCubic, 0.75f, 0.9375f},
      {Easing::InQuart, 0.5f, 0.0625f},    {Easing::InOutQuint, 0.25f, 0.015625f},
      {Easing::OutExpo, 0.1f, 0.5f},       {Easing::OutCirc, 0.4f, 0.8f},
      {Easing::OutElastic, 0.15f, 1.354f}, {Easing::OutBack, 0.58f, 1.1f},
      {Easing::OutBounce, 4 / 11.f, 1},    {Easing::OutBounce, 6 / 11.f, 0.75f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Ease(c.easing, c.time), c.value, 1e-3f) << NameOf(c.easing);
  }
}

TEST(Easing, OvershootSetsThePullOfBackAndTheCountOfFlashes) {
  // A larger overshoot makes the curve dip further before it rises.
  EXPECT_LT(Ease(Easing::InBack, 0.4f, 5), Ease(Easing::InBack, 0.4f));
  for (int leg = 1; leg <= 5; ++leg) {
    // An overshoot of 3 gives three flashes in five legs: up, down, up, down, up, so odd legs end
    // at 1 and even ones at 0.
    EXPECT_NEAR(Ease(Easing::Flash, static_cast<float>(leg) / 5, 3), leg % 2, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
