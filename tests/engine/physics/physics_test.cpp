/*
 * Runs small scenes through the physics and checks movement, contacts, triggers, rays and
 * overlaps. The fixture registers a probe component and writes templates for a box, a gate, a
 * floor and a runner; a test then opens a scene with the runner plus its own objects, advances
 * time and reads positions and the probes' notes. Many tests sweep speeds, heights or frame rates,
 * because the faults they look for depend on where a step happens to end. Opening a scene quits
 * the previous game first, so loops start afresh.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down whom its object meets, and can drive that object's body as a runner's is.
class Probe final : public Component {
 public:
  std::vector<std::string> met;
  Vector3 lastPoint{0};
  Vector3 lastNormal{0};
  float speed = 0;
  float spin = 0;  ///< Degrees about x in each step.

 private:
  void OnPhysicsStep() override {
    // Multiplying from the left turns about the world's x axis, whatever the rotation so far.
    if (spin != 0) transform().setRotation(TurnAbout(kRight, spin) * transform().rotation());
    // Probes on scenery have no body, so they must leave here before one is required.
    if (speed == 0) return;
    Body& body = object().Require<Body>();
    // Closes a tenth of the gap in each step: wanting 10 at a velocity of 9 adds 0.1. Against a
    // wall this keeps on pushing.
    body.AddVelocityChange(kForward * (speed - body.velocity().z) * 0.1f);
  }
  void OnContact(const Contact& contact) override {
    met.push_back("contact " + contact.other.name());
    lastPoint = contact.point;
    lastNormal = contact.normal;
  }
  void OnTrigger(Collider& other) override { met.push_back("trigger " + other.name()); }
};

class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    game.Register([](TypeRegistry& types) { types.Add<Probe>(); });
    game.Put("app.json", R"({"startScene": "scenes/Test",
      "layers": ["Default", "Runner", "Reach", "Loot", "Ghost"]})");
    // Ghost appears in no rule, so it meets nothing, and Runner meets Default alone. Loot is met
    // by Reach, not by the runner's own capsule.
    game.Put("assets/collisions.json", R"({"collisions": {"type": "CollisionTable", "rules": [
      {"layers": ["Default"], "meet": ["Default", "Runner"]},
      {"layers": ["Reach"], "meet": ["Loot"]}]}})");
    game.Put("templates/box.json", R"({"components": {"BoxCollider": {}, "Probe": {}}})");
    game.Put("templates/gate.json",
             R"({"components": {"BoxCollider": {"isTrigger": true}, "Probe": {}}})");
    game.Put("templates/floor.json", R"({"name": "Floor", "template": "box",
      "position": [0, -0.5, 0], "scale": [4, 1, 900]})");
    // The capsule reaches 1 up and down from its centre, so at a height of 1 it just stands on the
    // floor's top at 0. Load is a solid box far wider than the runner; it would block everything
    // if its layer met anything.
    game.Put("templates/runner.json", R"({"name": "Runner", "layer": "Runner",
      "position": [0, 1, 0], "components": {"Probe": {},
        "Body": {"lockX": true, "upright": true},
        "CapsuleCollider": {"radius": 0.4, "friction": 0}},
      "children": [
        {"name": "Reach", "layer": "Reach", "template": "gate", "position": [0, 0, 1]},
        {"name": "Load", "layer": "Ghost", "template": "box", "scale": 5}]})");
  }
  // Holds for each test of the fixture: errors logged along the way fail it at the end.
  ~PhysicsTest() override { EXPECT_THAT(game.errors, IsEmpty()); }

  /// Opens a scene of a runner and `objects`.
  void Open(std::string_view objects) {
    game.Quit();
    // Something must follow the comma, so a test that needs no further objects still passes a
    // dummy. Doubled braces are literal ones for the formatter.
    game.Open(fmt::format(R"([{{"template": "runner"}}, {}])", objects));
  }
  void RunAt(float speed) {
    // The probe keeps up the speed from step to step; setting the velocity as well skips the slow
    // approach to it.
    probe().speed = speed;
    body().setVelocity(kForward * speed);
  }
  Body& body() { return game.Get<Body>("Runner"); }
  Probe& probe(std::string_view name = "Runner") { return game.Get<Probe>(name); }
  Transform& transform(std::string_view name = "Runner") { return game.Object(name).transform(); }
  Vector3 position() { return transform().position(); }

  /// The name of what a ray hits, or nothing.
  std::string Hit(Vector3 origin, Vector3 direction, float length, std::string_view layer,
                  Triggers triggers = Triggers::Include) {
    const LayerMask mask = game->layers().MaskOf({layer});
    const auto hit = game->physics().CastRay(origin, direction, length, mask, triggers);
    return hit ? hit->collider->name() : "";
  }

  tests::TestEngine game;
};

TEST_F(PhysicsTest, ABodyRunsOverSeamsWithoutLeavingTheGround) {
  // Different speeds meet the seams at different points of a step.
  for (float speed = 7; speed <= 23; speed += 1.6f) {
    Open(R"({"template": "box", "position": [0, -0.5, 0], "scale": [4, 1, 1.37],
             "repeat": {"count": 150, "step": [0, 0, 1.37]}})");
    RunAt(speed);
    // The floor ends near 204.8, so 190 is still on it. A runner that gets stuck fails the
    // velocity check below, which ends the loop.
    while (position().z < 190) {
      game.RunFrames(1);
      ASSERT_NEAR(position().y, 1, 0.005) << speed << " at " << position().z;
      ASSERT_NEAR(body().velocity().y, 0, 0.25) << speed << " at " << position().z;
      ASSERT_NEAR(body().velocity().z, speed, 0.01);
    }
  }
}

TEST_F(PhysicsTest, AFastFallEndsOnAThinFloorWithoutSinkingOrBouncing) {
  // One step falls 45 * 0.04 = 1.8, many times the floor's thickness of 0.1. The heights span a
  // little more than one step, so the landing falls at various points within it.
  for (float height = 5; height < 7; height += 0.13f) {
    Open(
        R"({"name": "Floor", "template": "box", "position": [0, -0.05, 0], "scale": [4, 0.1, 99]})");
    game->time().setFixedStep(0.04f);
    transform().setPosition({0, height, 0});
    body().setVelocity({0, -45, 10});
    for (int frame = 0; frame < 30; ++frame) {
      game.RunFrames(1);
      ASSERT_GT(position().y, 0.97f) << height;
    }
    EXPECT_NEAR(position().y, 1, 0.005);
    // The probe's speed is 0 here, so nothing would restore forward velocity lost in the landing.
    EXPECT_NEAR(body().velocity().z, 10, 0.01);
    // A bounce that left the floor and came back could add a second contact.
    EXPECT_THAT(probe().met, ElementsAre("contact Floor"));
  }
}

TEST_F(PhysicsTest, AFastBodyMissesNoThinTrigger) {
  // A step covers 1.8 while the gate is 0.01 thick, so positions at the ends of steps mostly lie
  // before or behind it. The starts span more than one whole step.
  for (float start = 0; start < 2; start += 0.17f) {
    Open(R"({"template": "floor"},
            {"name": "Line", "template": "gate", "position": [0, 0, 9], "scale": [4, 9, 0.01]})");
    game->time().setFixedStep(0.04f);
    transform().setPosition({0, 1, start});
    RunAt(45);
    game.Run(0.5);
    EXPECT_THAT(probe("Line").met, ElementsAre("trigger Runner")) << start;
  }
}

TEST_F(PhysicsTest, MotionIsEvenAtAnyFrameRateAndStep) {
  for (const double rate : {30, 60, 144}) {
    for (const float step : {0.02f, 0.024f, 0.004f}) {
      game.framesPerSecond = rate;
      Open(R"({"template": "floor"})");
      RunAt(10);
      game.Run(0.1);
      // Changing the step in mid-run must not leave a lasting jerk, hence the short run before
      // measuring.
      game->time().setFixedStep(step);
      game.Run(0.1);
      for (int frame = 0; frame < 60; ++frame) {
        const float before = position().z;
        game.RunFrames(1);
        // At 144 frames a second and a step of 0.024 many frames see no step at all, so the
        // position shown must be blended between steps to advance evenly.
        ASSERT_NEAR(position().z - before, 10 / rate, 1e-3) << rate << " fps, step " << step;
      }
    }
  }
}

TEST_F(PhysicsTest, ABodyPressedAgainstAWallStandsStillAndIsToldOnce) {
  // The second wall stands far out, where floats are coarser and a resting body jitters more
  // easily.
  for (const float wall : {3.0f, 301.3f}) {
    Open(fmt::format(R"({{"template": "floor"}},
      {{"name": "Wall", "template": "box", "position": [0, 2, {}], "scale": [4, 4, 1]}})",
                     wall + 0.5f));
    transform().setPosition({0, 1, wall - 3});
    RunAt(23);
    game.Run(0.3);
    const Vector3 rest = position();
    for (int frame = 0; frame < 120; ++frame) {
      game.RunFrames(1);
      // Exact on purpose: the probe still pushes by 2.3 in each step, yet the body may not tremble
      // at all.
      ASSERT_EQ(position(), rest);
    }
    EXPECT_NEAR(rest.z, wall - 0.4f, 0.005);
    EXPECT_THAT(probe().met, ElementsAre("contact Floor", "contact Wall"));
    EXPECT_THAT(probe("Wall").met, ElementsAre("contact Runner"));
    EXPECT_NEAR(probe().lastPoint.z, wall, 0.03);
    // The normal points towards the one who is told, so the two sides see opposite signs.
    EXPECT_NEAR(probe().lastNormal.z, -1, 1e-3);
    EXPECT_NEAR(probe("Wall").lastNormal.z, 1, 1e-3);
  }
}

TEST_F(PhysicsTest, ASetVelocityHoldsAtOnceAndForcesWaitForOneStep) {
  game.framesPerSecond = 50;
  Open(R"({"name": "Nothing"})");
  game.Run(0.03);
  body().useGravity = false;
  body().setVelocity({3, 0, 1});
  body().AddVelocityChange({0, 10, 0});
  body().AddVelocityChange({0, 20, 0});
  body().AddAcceleration({0, 0, 100});
  // Reading back gives the velocity just set; the changes and the acceleration are still waiting.
  EXPECT_EQ(body().velocity(), Vector3(3, 0, 1));
  game.RunFrames(5);
  // The changes add up to 10 + 20 = 30. The acceleration acts for a single step, 100 * 0.02 = 2,
  // and raises z from 1 to 3, although five frames have passed. The locked x drops to 0.
  EXPECT_TRUE(NearlyEqual(body().velocity(), {0, 30, 3}));
  EXPECT_EQ(position().x, 0);

  body().lockX = false;
  body().setVelocity({3, 0, 0});
  game.RunFrames(5);
  // Five frames at 50 a second cover up to 3 * 0.1 = 0.3, so the bound leaves more than a step to
  // spare.
  EXPECT_GT(position().x, 0.2f);
}

TEST_F(PhysicsTest, ASpinChangesNothingAboutAFlightOrALanding) {
  std::vector<Vector3> paths[2];
  for (const int spins : {0, 1}) {
    Open(R"({"template": "floor"})");
    RunAt(10);
    // Spins of 0 and 1 give a still run and a turning one, whose paths are compared frame by frame
    // below.
    probe().spin = 7.2f * static_cast<float>(spins);
    body().AddVelocityChange({0, 4, 0});
    for (int frame = 0; frame < 80; ++frame) {
      game.RunFrames(1);
      paths[spins].push_back(position());
      // The body is upright, so its capsule must not tilt with the object.
      ASSERT_EQ(game.Get<Collider>("Runner").bounds().extents, Vector3(0.4f, 1, 0.4f));
    }
  }
  for (size_t i = 0; i < paths[0].size(); ++i) {
    EXPECT_LT(glm::distance(paths[0][i], paths[1][i]), 1e-3f);
  }
  // Proves that the second run really did turn; otherwise equal paths would mean nothing.
  EXPECT_LT(transform().up().y, 0.5f);
}

TEST_F(PhysicsTest, TriggersTestShapesAndFollowTheTable) {
  // Corner overlaps the capsule's bounding box but not its round cap: its nearest edge is 0.35
  // sideways and 0.35 up from the cap's centre, about 0.49 away against a radius of 0.4.
  Open(R"({"template": "floor"},
    {"name": "Corner", "template": "gate", "position": [0.85, 2.45, 3]},
    {"name": "Loot", "layer": "Loot", "template": "box", "position": [0, 1, 6]},
    {"name": "Gem", "layer": "Loot", "template": "gate", "position": [0, 1, 9]})");
  RunAt(10);
  game.Run(1.5);
  // Loot and Gem are met by the child Reach, yet the object with the body is told too. Gem in turn
  // is told of the collider, Reach.
  EXPECT_THAT(probe().met, ElementsAre("contact Floor", "trigger Loot", "trigger Gem"));
  EXPECT_THAT(probe("Reach").met, ElementsAre("trigger Loot", "trigger Gem"));
  EXPECT_THAT(probe("Gem").met, ElementsAre("trigger Reach"));
  // Loot is solid, but the trigger in front only reports it and the capsule's layer ignores it, so
  // the runner is not slowed.
  EXPECT_NEAR(body().velocity().z, 10, 0.01);
}

TEST_F(PhysicsTest, SceneryThatCodeMovesPushesABody) {
  Open(R"({"template": "floor"}, {"name": "Ram", "template": "box", "position": [0, 1, -2]})");
  for (int frame = 0; frame < 60; ++frame) {
    transform("Ram").setPosition(transform("Ram").position() + kForward * 0.05f);
    game.RunFrames(1);
  }
  // The ram's front ends at -1.5 + 60 * 0.05 = 1.5, and the runner's centre must be a radius of
  // 0.4 ahead of it.
  EXPECT_GT(position().z, 1.7f);
  EXPECT_THAT(probe("Ram").met, ElementsAre("contact Runner"));
}

TEST_F(PhysicsTest, AColliderCanBeCarriedOffSquashedAndDroppedAsABody) {
  Open(R"({"template": "floor"}, {"name": "Crate", "template": "box", "position": [0, 1, 3]})");
  game.RunFrames(2);
  SceneObject& crate = game.Object("Crate");
  // On its old layer the crate would stand in the runner's way.
  crate.setLayer(game->layers().IndexOf("Ghost"));
  crate.SetParent(&game.Object("Runner"));
  RunAt(10);
  game.Run(1);
  EXPECT_GT(position().z, 9);
  // A collider without a body of its own belongs to the body of its parent.
  EXPECT_EQ(crate.Require<Collider>().body(), &body());

  crate.SetParent(nullptr);
  crate.transform().setPosition({0, 3, 0});
  crate.setLayer(0);
  crate.Add<Body>();
  // Passes through flat and mirrored sizes, which the physics must survive. The last restores the
  // full height of 1, so the crate comes to rest at 0.5.
  for (const float scale : {0.5f, 0.0f, -0.3f, -1.0f}) {
    crate.transform().setLocalScale({1, scale, 1});
    game.RunFrames(3);
  }
  game.Run(5);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02);

  // Long since asleep, it still falls when its floor goes.
  game.Object("Floor").Destroy();
  game.Run(1);
  EXPECT_LT(crate.transform().position().y, -3);
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOfTheirLayersWhereItIsNow) {
  Open(R"({"name": "Gate", "template": "gate", "position": [0, 1, 4]},
          {"name": "Far", "template": "box", "position": [0, 1, 12]},
          {"name": "Near", "template": "box", "position": [0, 1, 8]})");
  const Vector3 eye{0, 1, 0};
  EXPECT_EQ(Hit(eye, kForward, 20, "Default"), "Gate");
  // The near face of Near is at 8 - 0.5 = 7.5, so these two lengths just reach it and just miss
  // it.
  EXPECT_EQ(Hit(eye, kForward, 7.51f, "Default", Triggers::Ignore), "Near");
  EXPECT_EQ(Hit(eye, kForward, 7.49f, "Default", Triggers::Ignore), "");
  EXPECT_EQ(Hit({0, 1, 8}, kForward, 20, "Default"), "Far") << "starts inside";
  EXPECT_EQ(Hit({0, 1, -9}, kForward, 20, "Ghost"), "Load");

  // No frame runs between the changes from here on and the rays, so a query must see moves,
  // switches and layers at once.
  transform("Near").setPosition({0, 50, 8});
  EXPECT_EQ(Hit(eye, kForward, 20, "Default", Triggers::Ignore), "Far");
  game.Get<Collider>("Far").setEnabled(false);
  EXPECT_EQ(Hit(eye, kForward, 20, "Default", Triggers::Ignore), "");
  game.Object("Near").setLayer(game->layers().IndexOf("Loot"));
  EXPECT_EQ(Hit({0, 0, 8}, kUp, 500, "Loot"), "Near");
  transform().setPosition({30, 1, 0});
  EXPECT_EQ(Hit({30, 9, 0}, kDown, 20, "Runner"), "Runner");

  game->scenes().Copy(game.Object("Near"), {9, 0, 0}, kNoRotation);
  const auto hit = game->physics().CastRay({9, 3, 0}, kDown * 2.0f, 500, LayerMask::All());
  ASSERT_TRUE(hit);
  // The direction has length 2, yet the distance is in world units: from 3 down to the top at 0.5.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4);
  EXPECT_TRUE(NearlyEqual(hit->normal, kUp));
}

TEST_F(PhysicsTest, ASphereOverlapTestsShapes) {
  Open(R"({"name": "Face", "template": "box", "position": [21.4, 0, 0]},
          {"name": "Corner", "template": "box", "position": [21.3, 1.3, 0]},
          {"name": "Around", "template": "box", "position": [20, 0, 0], "scale": 9},
          {"name": "Gate", "template": "gate", "position": [20, 0, 0]})");
  std::vector<std::string> names;
  // Face is 0.9 away. Corner is 0.8 off along both axes, hence about 1.13 away and outside, though
  // its bounds overlap the sphere's. Around encloses the whole sphere.
  for (const Collider* collider :
       game->physics().OverlapSphere({20, 0, 0}, 1, LayerMask::All(), Triggers::Ignore)) {
    names.push_back(collider->name());
  }
  EXPECT_THAT(names, ElementsAre("Face", "Around"));
}

}  // namespace
}  // namespace engine
