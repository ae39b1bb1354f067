/*
 * Checks the small value helpers (rotations, smoothing, colours, curves, random numbers) by
 * calling them directly, without a running engine. The tests share no state.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
  struct Case {
    Vector3 angles, from, to;
  };
  // The last case fixes the order: about z, right becomes up; about x, up becomes forward; about
  // y, forward becomes right again.
  for (const Case& turn : {Case{{90, 0, 0}, kForward, kDown}, Case{{0, 90, 0}, kForward, kRight},
                           Case{{0, 0, 90}, kRight, kUp}, Case{{90, 90, 90}, kRight, kRight}}) {
    EXPECT_TRUE(NearlyEqual(Rotate(FromEuler(turn.angles), turn.from), turn.to));
  }
  // With x at 90 or 270 the other two angles are not unique, so rotations are compared, not
  // angles.
  for (const Vector3 angles : {Vector3(14, 200, 350), Vector3(90, 30, 10), Vector3(270, 30, 10)}) {
    EXPECT_TRUE(NearlyEqual(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)));
  }
  EXPECT_NEAR(ToEuler(FromEuler({-10, 0, 0})).x, 350, 1e-3);
}

TEST(MathTest, DegenerateInputsGiveUsableResults) {
  EXPECT_EQ(Normalized(Vector3(9e-6f, 0, 0)), Vector3(0));
  EXPECT_EQ(Rotate(kZeroQuaternion, kUp), kUp);
  EXPECT_FALSE(NearlyEqual(kZeroQuaternion, kNoRotation));
  EXPECT_EQ(LookAlong(Vector3(0)), kNoRotation);
  for (const Vector3 direction : {kUp, kDown, -kForward, Normalized(Vector3(1, 2, 3))}) {
    EXPECT_TRUE(NearlyEqual(Rotate(LookAlong(direction), kForward), direction));
  }
}

TEST(MathTest, SmoothingIsTheSameAtAnyFrameRateAndNeverOvershoots) {
  // Splits the same 0.2 seconds into more or fewer frames. From rest the result is 1 - 3/e² =
  // 0.594, a critically damped spring, however it is split.
  const auto follow = [](int frames, float speed) {
    Vector3 position{0};
    Vector3 velocity = kRight * speed;
    for (int i = 0; i < frames; ++i) {
      position = SmoothTowards(position, kRight, velocity, 0.2f, 0.2f / static_cast<float>(frames));
    }
    return position.x;
  };
  EXPECT_NEAR(follow(6, 0), 0.594, 1e-3);
  EXPECT_NEAR(follow(29, 0), 0.594, 1e-3);
  EXPECT_EQ(follow(6, 100), 1);
}

TEST(ColorTest, HsvRoundTripsWrapsAndClamps) {
  for (const Color color : {Color{1, 0.2f, 0.4f}, Color{0.1f, 0.9f, 0.4f}, Color{0.3f, 0.2f, 0.8f},
                            Color{0.5f, 0.5f, 0.5f}, kBlack}) {
    EXPECT_TRUE(NearlyEqual(FromHsv(ToHsv(color)), color));
  }
  // Hue 1.5 wraps to 0.5, which is cyan.
  EXPECT_TRUE(NearlyEqual(FromHsv({1.5f, 1, 1}), Color{0, 1, 1}));
  EXPECT_TRUE(NearlyEqual(FromHsv({0.3f, -0.5f, 1}), kWhite));
}

TEST(CurveTest, RunsStraightBetweenKeysAndLevelBeyondThem) {
  // Two keys at time 1 make a jump: 0.5 lies halfway from 1 to 3, and 2 halfway from 10 to 0.
  const Curve curve{{{0, 1}, {1, 3}, {1, 10}, {3, 0}}};
  for (const auto& [time, value] : {std::pair{-1.f, 1.f}, {0.5f, 2.f}, {2.f, 5.f}, {9.f, 0.f}}) {
    EXPECT_EQ(curve.Evaluate(time), value);
  }
}

TEST(RandomTest, TheSequenceOfASeedNeverChanges) {
  // The high words of SplitMix64's published first outputs for the seed 0.
  Random random(0);
  // A range of 65536 must return the top 16 bits; taking a remainder would return the lowest.
  EXPECT_EQ(random.Below(0, 1 << 16), 0xe220);
  EXPECT_EQ(random.Below(0, 1 << 16), 0x6e78);

  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(random.Below(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

}  // namespace
}  // namespace engine
