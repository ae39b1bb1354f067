/*
 * Checks how the race camera follows, zooms and turns, by playing a small course and then reading
 * positions and fields from the scene. The fixture adds a camera rig through `mainObjects`, which
 * `Load` reads, so it has to be filled before a test calls `Play`.
 */
#include "engine/picture/camera.h"
#include "race/course_test.h"

namespace vaultrix {
namespace {

class CameraTest : public CourseTest {
 protected:
  CameraTest() {
    mainObjects = R"({ "name": "Pivot", "position": [0, 3, 0],
      "components": { "CameraBehavior": { "followY": false } },
      "children": [{ "name": "Eye", "position": [0, 5, -8], "components": { "Camera": {} } }] },)";
  }

  engine::Camera& camera() { return Get<engine::Camera>("Eye"); }
};

TEST_F(CameraTest, FollowsThePlayerAndReturnsForTheMenu) {
  Play("");
  // Starts away from the expected 60, so the check below shows that the camera brings the value
  // back.
  camera().fieldOfView = 80;
  RunPast(30);
  EXPECT_THAT(PositionOf("Pivot"), IsAt(0, 0, 29, 0.4f));
  EXPECT_NEAR(camera().fieldOfView, 60, 0.01);
  manager().MainMenu();
  EXPECT_THAT(PositionOf("Pivot"), IsAt(0, 3, 0));
}

TEST_F(CameraTest, AfterThePlayersDeathItWaitsAndThenWatchesTheOpponentFinish) {
  Play(R"({ "template": "line", "position": [0, 0, 70] })", 2);
  RunPast(5);
  player().Death();
  bot().canMove = false;
  const Vector3 stoppedAt = PositionOf("Eye");
  Run(1);
  EXPECT_EQ(camera().fieldOfView, 60);

  bot().Death();
  bot().TeleportBotToPos({-1, 1, 68});
  Run(6);
  // The eye keeps its place after the death; it turns and narrows its view instead.
  EXPECT_EQ(PositionOf("Eye"), stoppedAt);
  EXPECT_NEAR(camera().fieldOfView, 15, 0.01);
  EXPECT_THAT(camera().transform().forward(),
              IsNear(glm::normalize(bot().transform().position() - stoppedAt), 0.005f));

  Reload(2);
  Run(6);
  EXPECT_THAT(camera().transform().forward(), IsAt(0, 0, 1, 0.005f));
  EXPECT_NEAR(camera().fieldOfView, 60, 0.01);
}

}  // namespace
}  // namespace vaultrix
