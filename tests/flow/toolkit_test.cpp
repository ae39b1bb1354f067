/*
 * Checks the toolkit's helpers against results worked out by hand: short number text, rounding,
 * angles, sums held within the int range, shuffling, layers and debug lines. The first three tests
 * need no engine. The other three each build their own, so random draws, warnings and drawn lines
 * do not carry over between tests. Within a test they do add up, so the order of calls matters
 * there.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/picture/picture.h"
#include "flow/toolkit/plix_debug.h"
#include "flow/toolkit/plix_extensions.h"
#include "flow/toolkit/saturating.h"
#include "support/test_engine.h"

namespace vaultrix {
namespace {

using namespace PlixExtensions;
using testing::ElementsAre;

TEST(Toolkit, WritesLargeNumbersShort) {
  // Halves round away from zero: 1150 is 1.15K and becomes 1.2K. The unit is chosen before
  // rounding, so 999'999 gives 1000K and not 1M. Billions start only above 1'000'000'000, which is
  // still 1000M.
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {999, "999"},
                                               {1000, "1K"},
                                               {1150, "1.2K"},
                                               {-1250, "-1.3K"},
                                               {999'999, "1000K"},
                                               {1'000'000, "1M"},
                                               {1'234'567, "1.23M"},
                                               {1'005'000, "1.01M"},
                                               {1'000'000'000, "1000M"},
                                               {INT_MAX, "2.147B"},
                                               {INT_MIN, "-2.147B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ToKMBFormat(number), text);
  EXPECT_EQ(ToKMBFormat(12.5f), "12.5");
  // Every whole digit, never an exponent.
  EXPECT_THAT(ToKMBFormat(0x1p100f), testing::MatchesRegex("126765060022822[0-9]{7}B"));
}

TEST(Toolkit, RoundsRemapsAndWraps) {
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Unclamped, Remap may leave the
  // target range: (0.9 - 0.75) / 0.1 = 1.5. A range may run downwards: 10 + 0.25 * (2 - 10) = 8.
  // WrapAngle leaves -270 alone, and ClampAngle gives its lower limit of -30 as 330.
  const std::pair<float, float> cases[] = {{RoundToCeiling(1200, 100), 1200},
                                           {RoundToCeiling(1201, 100), 1300},
                                           {RoundToFloor(-1, 100), -100},
                                           {RoundToNearest(2.5f, 1), 2},
                                           {RoundToNearest(3.5f, 1), 4},
                                           {Remap(0.9f, 0.75f, 0.85f, 0, 1, true), 1},
                                           {Remap(0.1f, 0.75f, 0.85f, 2, 4, true), 2},
                                           {Remap(0.9f, 0.75f, 0.85f, 0, 1, false), 1.5f},
                                           {GetRangedValueFromNormalized(0.25f, 10, 2), 8},
                                           {WrapAngle(630), -90},
                                           {WrapAngle(-270), -270},
                                           {UnwrapAngle(-450), 270},
                                           {ClampAngle(-50, -30, 40), 330},
                                           {ClampAngle(100, -30, 40), 40}};
  for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 1e-4);
}

TEST(Toolkit, SumsStopAtTheEndsOfTheRange) {
  EXPECT_EQ(SaturatingSum(INT_MAX - 1, 5), INT_MAX);
  EXPECT_EQ(SaturatingSum(INT_MAX, -1), INT_MAX - 1);
  EXPECT_EQ(SaturatingProduct(INT_MAX, -3), INT_MIN);
  // Converting infinity or NaN to int is undefined in C++, so these two need an answer of their
  // own.
  EXPECT_EQ(Saturated(INFINITY), INT_MAX);
  EXPECT_EQ(Saturated(NAN), 0);
}

TEST(Toolkit, ShuffleDependsOnlyOnTheSeedAndTheReference) {
  tests::TestEngine test;
  const std::vector reference{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector first = reference;
  // Starts out unlike the first list, so equal results show that the old contents play no part.
  std::vector second(reference.size(), 0);
  Shuffle(test.engine(), first, reference, 42);
  // Must be drawn before the second shuffle: the same draw after both shows that each leaves the
  // generator in the same state.
  const float nextDraw = test->random().Fraction();
  EXPECT_NE(first, reference);
  EXPECT_THAT(first, testing::UnorderedElementsAreArray(reference));
  EXPECT_EQ(Shuffle(test.engine(), second, reference, 42), first);
  EXPECT_EQ(test->random().Fraction(), nextDraw);

  // Only as many items are filled as the reference has, and the second keeps its 0.
  std::vector tooLong{0, 0};
  EXPECT_THAT(Shuffle(test.engine(), tooLong, {7}, 1), ElementsAre(7, 0));
  EXPECT_THAT(test.warnings, ElementsAre("List & Reference List have different item count!"));
}

TEST(Toolkit, SortsObjectsIntoLayers) {
  tests::TestEngine test;
  test.Open(R"([{ "name": "A", "children": [{ "name": "B", "active": false }] }])");
  SetLayerRecursively(&test.Object("A"), test->layers().IndexOf("Obstacle"));

  const SceneObject& child = test.Object("B");
  EXPECT_TRUE(IsInLayerMask(child, "Obstacle"));
  EXPECT_FALSE(IsInLayerMask(child, "Nowhere"));
  EXPECT_TRUE(IsInLayerMask(child, {"Player", "Obstacle"}));
  const engine::LayerMask mask = test->layers().MaskOf({"Player", "Obstacle"});
  EXPECT_TRUE(Contains(test->layers(), mask, "Player"));
  // A list that names just part of the mask does not match, though the single name above does.
  EXPECT_FALSE(Contains(test->layers(), mask, LayerNames{"Player"}));
}

TEST(Toolkit, DrawsBoxesAndArrows) {
  tests::TestEngine test;
  test.options.developmentBuild = true;
  const auto& lines = test->picture().debugLines();

  // The quarter turn about y swaps the half sizes 1 and 3. The direction's length of 4 does not
  // count, only the distance: the first line runs from y = -2 to -2 + 10 = 8. Eight lines join the
  // corners of two boxes with 12 edges each.
  PlixDebug::DrawBoxCast(test.engine(), {0, 0, 0}, {1, 2, 3}, engine::FromEuler({0, 90, 0}),
                         {0, 4, 0}, 10, engine::kRed);
  ASSERT_EQ(lines.size(), 8 + 12 + 12);
  EXPECT_TRUE(engine::NearlyEqual(lines[0].from, {3, -2, 1}));
  EXPECT_TRUE(engine::NearlyEqual(lines[0].to, {3, 8, 1}));

  // One shaft and two heads of two lines bring the total to 37. With no heads, the call below adds
  // the shaft alone.
  PlixDebug::DrawArrowGizmo(test.engine(), {0, 0, 0}, {0, 0, 6}, 1, 90, 2);
  ASSERT_EQ(lines.size(), 32 + 1 + 2 * 2);
  EXPECT_TRUE(engine::NearlyEqual(lines.back().to, {1, 0, 4}));
  PlixDebug::DrawArrowGizmo(test.engine(), {0, 0, 0}, {0, 0, 1}, 1, 90, 0);
  EXPECT_EQ(lines.size(), 37 + 1);
}

}  // namespace
}  // namespace vaultrix
