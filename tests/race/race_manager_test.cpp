/*
 * Checks how the race manager turns one course into different kinds of level: a solo run, a race
 * or a bonus level. The same `kCourse` is loaded under different numbers, and the tests compare
 * where the pieces stand afterwards. A race puts both runners into one shared lane or, with
 * `secondLane` set, gives the opponent a copy of the course beside the player's.
 */
#include "engine/picture/mesh_renderer.h"
#include "race/course/finishline.h"
#include "race/course/target.h"
#include "race/course/trampoline_behavior.h"
#include "race/course/volumes/tutorial_volume.h"
#include "race/course_test.h"
#include "race/pickups/diamond_behavior.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RaceManagerTest = CourseTest;

// In world terms the trampoline stands at z = 10, a diamond at 15, the target at 20 and the hint
// at 60. The line is at 40, with a second diamond behind it at 45.
constexpr std::string_view kCourse = R"(
  { "position": [0, 0, 10], "children": [
    { "template": "trampoline" },
    { "template": "diamond", "position": [0, 1, 5] },
    { "template": "target", "position": [0, 0, 10] },
    { "template": "trigger", "position": [0, 0, 50], "components": { "TutorialVolume": {} } }] },
  { "name": "Finish", "template": "line", "position": [0, 0, 40],
    "children": [{ "template": "diamond", "position": [0, 1, 5] }] })";

TEST_F(RaceManagerTest, OnlyRacesHaveAnOpponentAndBonusLevelsTripleTheDiamonds) {
  Load(kCourse);
  const struct {
    int level;
    bool race;
    size_t diamonds;
  } cases[] = {{2, true, 2}, {1, false, 2}, {7, false, 6}, {8, true, 2}, {14, false, 6}};
  for (const auto& kind : cases) {
    Reload(kind.level);
    EXPECT_EQ(data().gameInstance.isBotLevel, kind.race) << kind.level;
    EXPECT_EQ(static_cast<bool>(data().bot), kind.race) << kind.level;
    EXPECT_EQ(PositionsOf<DiamondBehavior>().size(), kind.diamonds) << kind.level;
  }
  // Level 14 was loaded last. The diamond at z = 15 has got two companions, one unit to either
  // side and one unit nearer.
  EXPECT_THAT(PositionsOf<DiamondBehavior>(),
              testing::IsSupersetOf({IsAt(0, 1, 15), IsAt(-1, 1, 14), IsAt(1, 1, 14)}));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RaceManagerTest, TheSharedLaneSplitsWhatEachRunnerNeeds) {
  Load(kCourse, 2);
  // The search for `PlayerBehavior` finds the opponent too: it is the one at x = -1.
  EXPECT_THAT(PositionsOf<PlayerBehavior>(), ElementsAre(IsAt(1, 1, 0), IsAt(-1, 1, 0)));
  EXPECT_THAT(PositionsOf<TrampolineBehavior>(),
              testing::IsSupersetOf({IsAt(1, 0, 10), IsAt(-1, 0, 10)}));
  // Diamonds are not doubled as trampolines are. The first moves into the player's half, and the
  // one behind the line stays in the middle.
  EXPECT_THAT(PositionsOf<DiamondBehavior>(), ElementsAre(IsAt(1, 1, 15), IsAt(0, 1, 45)));

  SceneObject& lane = Object("Second Lane");
  const SceneObject& trampoline = lane.child(1);
  // "blue" is the `botMaterial` of the trampoline template.
  EXPECT_EQ(trampoline.Require<engine::MeshRenderer>().sharedMaterial(1)->name(), "blue");
  lane.FindInHierarchy<Target>()->Jumped();
  EXPECT_THAT(PositionOf("Beam"), IsAt(-1, 0, 20, 1e-4f));
}

TEST_F(RaceManagerTest, TheSecondLaneCopiesTheCourseAndSharesOneFinish) {
  // Has to be set before `Load`, which writes it into the race manager's JSON.
  raceFields = R"("secondLane": true,)";
  Load(kCourse, 2);
  EXPECT_THAT(PositionsOf<PlayerBehavior>(), ElementsAre(IsAt(0, 1, 0), IsAt(-5, 1, 0)));
  EXPECT_THAT(PositionsOf<DiamondBehavior>(), ElementsAre(IsAt(0, 1, 15), IsAt(-5, 1, 15)));
  // The copy at x = -5 has a diamond of its own but no hint.
  EXPECT_THAT(PositionsOf<TutorialVolume>(), ElementsAre(IsAt(0, 0, 60)));
  EXPECT_THAT(PositionsOf<Finishline>(), ElementsAre(IsAt(0, 0, 40)));
  // The course's own line is switched off, yet an active one stands at the same place, so both
  // lanes end at that one line.
  EXPECT_FALSE(Object("Finish").active());
  Object("Second Lane").FindInHierarchy<Target>()->Jumped();
  EXPECT_THAT(PositionOf("Beam"), IsAt(-5, 0, 20, 1e-4f));

  manager().StartLevel();
  RunPast(41);
  EXPECT_EQ(data().levelNumber.value(), 3);
  EXPECT_GT(bot().transform().position().z, 15);
  EXPECT_GT(data().botLevelProgression.value(), 0.3);
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace vaultrix
