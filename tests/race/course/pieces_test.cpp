/*
 * Lets the player meet one kind of course piece at a time: trampoline, target, springboard and
 * conveyor. Each test writes its piece as JSON, runs to a position rather than for a fixed time
 * where it can, and then reads transforms, materials and bodies. Settings that a piece takes up
 * while loading are changed between `Load` and `Reload`.
 */
#include "engine/physics/body.h"
#include "engine/picture/mesh_renderer.h"
#include "flow/analytics/analytics.h"
#include "race/course/conveyor.h"
#include "race/course/trampoline_behavior.h"
#include "race/course_test.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PiecesTest = CourseTest;

TEST_F(PiecesTest, ATrampolineIsCollectedRecolouredAndFallsWhenItBreaks) {
  Play(R"({ "name": "T", "template": "trampoline", "position": [0, 0.1, 5] })");
  auto& trampoline = Get<TrampolineBehavior>("T");
  EXPECT_FALSE(Object("Marker").active());
  RunPast(12);

  EXPECT_TRUE(trampoline.hasBeenCollected());
  EXPECT_EQ(Object("Marker").layer(), engine().layers().IndexOf("Diamond"));
  const Color color = Get<engine::MeshRenderer>("T").sharedMaterial(1)->color();
  EXPECT_NE(color, engine::kRed);
  EXPECT_NEAR(engine::ToHsv(color).saturation, 1, 1e-4);
  // The collected piece is recoloured through a material of its own. The "red" asset, which other
  // pieces share, has to keep its colour.
  EXPECT_EQ(Asset<engine::Material>("red").color(), engine::kRed);

  const Vector3 carriedAt = PositionOf("T");
  player().Death();
  // The death drops the carried piece one unit behind where it was and puts it back into the
  // course scene.
  EXPECT_THAT(PositionOf("T"), IsNear(carriedAt - kForward, 0.01f));
  EXPECT_EQ(Object("T").scene()->name(), "course");
  Run(2);
  // The box is 0.2 high and the floor's top is at 0, so a piece at rest has its centre at 0.1.
  EXPECT_NEAR(PositionOf("T").y, 0.1, 0.05);
}

TEST_F(PiecesTest, TheSettingsCanWhitenAndOverturnTrampolines) {
  Load(R"({ "name": "T", "template": "trampoline", "position": [0, 0.1, 5] })");
  data().gameSettings.grayscaledTrampolines.value = true;
  data().GetManager<Analytics>()->ReverseCollectableTrampolines = true;
  Reload(1);
  EXPECT_EQ(Get<engine::MeshRenderer>("T").sharedMaterial(1)->color(), engine::kWhite);
  EXPECT_THAT(PositionOf("T"), IsAt(0, 0.75f, 5));
  EXPECT_THAT(Object("T").transform().up(), IsAt(0, -1, 0));
}

TEST_F(PiecesTest, AJumpOffATargetLeavesItsBeam) {
  Play(R"({ "template": "target", "position": [0, 0, 8] })");
  RunPast(8);
  Tap();
  EXPECT_EQ(data().comboText.value(), "Perfect");
  // The beam stands at the root of the piece, not at the child with the `Target`, which lies 0.01
  // higher and 0.5 further on. Its scale is the child's, and its blue replaces the red of the beam
  // template.
  EXPECT_THAT(PositionOf("Beam"), IsAt(0, 0, 8, 1e-4f));
  EXPECT_THAT(Object("Beam").transform().localScale(), IsAt(1, 0.1f, 3));
  EXPECT_EQ(Get<engine::MeshRenderer>("Beam").sharedMaterial()->color(), (Color{0, 0, 1}));
}

TEST_F(PiecesTest, ASpringboardLaunchesOncePerSecondAlongItsOwnAxes) {
  // Tipped back, its forward is up. The runner crosses two of its triggers at once, then a third.
  Play(R"({ "layer": "Pickup", "position": [0, 0, 10], "rotation": [-90, 0, 0], "components": {
    "Springboard": { "force": [0, 0, 8], "duration": 0.5 },
    "BoxCollider": [{ "size": [4, 1, 9], "isTrigger": true },
                    { "size": [4, 1, 9], "center": [0, -0.5, 0], "isTrigger": true },
                    { "size": [4, 1, 9], "center": [0, -20, 0], "isTrigger": true }] } })");
  const auto& body = Get<engine::Body>("Player");
  // After the tilt the triggers stand at z = 10, 10.5 and 30, one unit deep and nine high. The
  // first two overlap and are entered within a second, so they give one launch. The third is 20
  // units on, about two seconds at the runner's speed of 10, and gives the second.
  std::vector<float> launches;
  // The time limit ends the loop even if the player gets stuck before z = 35.
  while (PositionOf("Player").z < 35 && clock.seconds() < 10) {
    const float before = body.velocity().y;
    RunFrames(1);
    // A fall counts as 0 here. A landing that takes the speed from -5 to 0 is therefore no launch,
    // since 0 is not above 1.
    if (body.velocity().y > std::max(before, 0.0f) + 1) {
      launches.push_back(body.velocity().y);
      EXPECT_TRUE(player().isBoosted);
    }
  }
  EXPECT_THAT(launches, ElementsAre(testing::FloatNear(8, 1), testing::FloatNear(8, 1)));
}

TEST_F(PiecesTest, AConveyorReplacesWhatLeavesItButNotWhatIsTaken) {
  Load(R"({ "name": "Belt", "position": [-2, 0.1, 30], "children": [{ "name": "Load" }],
    "components": {
      "Conveyor": { "speed": -1, "trampolineTemplate": "trampoline", "visual": ".",
                    "trampolinesParent": "Load" },
      "BoxCollider": { "size": [4, 0.1, 1], "center": [2, -0.2, 0] },
      "MeshRenderer": { "materials": ["red"] } } })");
  Run(1);
  // A second has passed in the menu, yet the belt has not moved.
  EXPECT_THAT(PositionsOf<TrampolineBehavior>(),
              ElementsAre(IsAt(-2, 0.1f, 30), IsAt(0, 0.1f, 30), IsAt(2, 0.1f, 30)));
  EXPECT_EQ(Get<engine::MeshRenderer>("Belt").sharedMaterial()->GetVector("_Speed").x, 10);

  manager().StartLevel();
  Run(1);
  // In one second the pieces moved one unit to the right. The third stood at the belt's end, x =
  // 2, so it was replaced by a new one at -2, which has by now come to about -1 as well.
  EXPECT_THAT(PositionsOf<TrampolineBehavior>(),
              ElementsAre(IsAt(-1, 0.1f, 30), IsAt(1, 0.1f, 30), IsAt(-1, 0.1f, 30, 0.05f)));
  RunPast(33);
  EXPECT_GT(player().trampolineCount(), 0);
  // A taken piece still counts towards the three, so the belt adds no new one for it.
  EXPECT_EQ(Get<Conveyor>("Belt").trampolines.size() + player().trampolines.size(), 3);
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace vaultrix
