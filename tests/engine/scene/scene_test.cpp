/*
 * Checks the life of scenes and objects through the calls that probes log: creation, activation,
 * frames, destruction, copying, parenting, loading and unloading. Most tests open a scene, change
 * it, run frames and compare the log. Some changes act at once and others wait for a frame's end
 * or for a later frame, so where frames are run between the steps matters.
 */
#include "probe.h"

namespace engine {
namespace {

using SceneTest = ProbeTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SceneTest, ComponentsGetTheirCallsInOrder) {
  // At this rate each of the frames run below holds exactly one physics step.
  game.framesPerSecond = 40;
  game.Open(R"([
    { "name": "a", "template": "probe", "children": [{ "name": "b", "template": "probe" }] },
    { "name": "off", "components": { "Probe": { "enabled": false } } },
    { "name": "late", "template": "probe", "active": false }])");
  // A disabled component is created but not enabled. One on an inactive object isn't even created
  // until the object becomes active.
  EXPECT_EQ(Calls(), "a.create a.enable b.create b.enable off.create");
  game.RunFrames(1);
  EXPECT_EQ(Calls(), "a.first b.first a.step b.step a.frame b.frame");

  game.Object("a").setActive(false);
  game.Object("late").setActive(true);
  game->setFocused(false);
  // No frame has run since, so these calls came at once. Only running components hear of the
  // focus.
  EXPECT_EQ(Calls(), "a.disable b.disable late.create late.enable late.blur");
  game.Object("late").setActive(false);
  game.Object("a").setActive(true);
  game.Get<Probe>("b").setEnabled(false);
  Calls();
  game.RunFrames(1);
  // The first-frame call doesn't come again after reactivation.
  EXPECT_EQ(Calls(), "a.step a.frame");

  game.Quit();
  // Only a is still enabled, so only a is disabled, but whatever was created is destroyed, even
  // the probe that was never enabled.
  EXPECT_EQ(Calls(), "a.disable a.destroy b.destroy off.destroy late.destroy");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEndsListeners) {
  game.Open(R"([
    { "name": "a", "template": "probe", "children": [{ "name": "b", "template": "probe" }] },
    { "name": "c", "template": "probe" }])");
  const Ref<Probe> b = game.Get<Probe>("b");
  Relay<int> relay;
  relay.Bind({b.get(), &Probe::SetNumber});
  // Destroys another object while destruction is under way; it must still go in the same frame.
  b->at["destroy"] = [&] { game.Object("c").Destroy(); };
  game.Object("a").Destroy();
  // Already doomed through its parent; asking twice must not end it twice.
  game.Object("b").Destroy();
  EXPECT_TRUE(b);

  game.RunFrames(1);
  // The whole tree is disabled before any of it is destroyed.
  EXPECT_THAT(Calls(), testing::EndsWith("c.frame a.disable b.disable a.destroy b.destroy "
                                         "c.disable c.destroy"));
  EXPECT_FALSE(b);
  EXPECT_EQ(relay.listenerCount(), 0);
  EXPECT_EQ(game->scenes().objectCount(), 0);
}

TEST_F(SceneTest, LastCallsMayMoveObjectsOutOfAndIntoWhatIsDestroyed) {
  game.Open(R"([
    { "name": "a", "template": "probe", "children": [{ "name": "saved", "template": "probe" }] },
    { "name": "taken", "template": "probe" }])");
  const Ref<Probe> saved = game.Get<Probe>("saved");
  game.Get<Probe>("a").at["destroy"] = [&] {
    game.Object("saved").SetParent(nullptr);
    game.Object("taken").SetParent(&game.Object("a"));
  };
  game.Object("a").Destroy();
  game.RunFrames(1);
  // The saved child had been disabled with its parent, so leaving enables it again and it is never
  // destroyed. The one moved in shares the parent's end.
  EXPECT_THAT(Calls(), testing::EndsWith("a.destroy saved.enable taken.disable taken.destroy"));
  EXPECT_TRUE(saved && saved->running());
}

TEST_F(SceneTest, AnUnloadEndsWhatLastCallsMoveIntoItsSceneAndLeavesNothingHalfEnded) {
  game.Put("levels/one.json", R"({ "objects": [{ "name": "a", "template": "probe" }] })");
  game.Open(R"([{ "name": "taken", "template": "probe" }])");
  Scenes& scenes = game->scenes();
  scenes.Load("levels/one");
  ASSERT_TRUE(game.RunUntil([&] { return !scenes.busy(); }));
  Scene& level = *scenes.FindByName("one");
  // The last call moves a live object into the dying scene and tries to keep the dying object. The
  // first must end with the scene, and the second must not survive.
  game.Get<Probe>("a").at["destroy"] = [&] {
    scenes.MoveToScene(game.Object("taken"), level);
    scenes.KeepAcrossScenes(game.Object("a"));
  };
  scenes.Unload(level);
  game.RunFrames(1);
  EXPECT_THAT(Calls(), testing::EndsWith("a.destroy taken.disable taken.destroy"));
  EXPECT_EQ(scenes.objectCount(), 0);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  game.Open(R"([{ "name": "a", "components": { "Probe": { "failAt": "frame" } } },
                { "name": "b", "template": "probe" }])");
  game.RunFrames(1);
  EXPECT_THAT(game.errors, ElementsAre("fault at frame"));
  // The failing probe comes first, so b gets its frame only if the exception was caught between
  // the two.
  EXPECT_THAT(Calls(), HasSubstr("b.frame"));
}

TEST_F(SceneTest, ACopyIsPlacedLinkedToItselfAndCreatedInsideTheCall) {
  game.Open(R"([
    { "name": "outside", "template": "probe" },
    { "name": "holder", "position": [10, 0, 0], "scale": 2 },
    { "name": "a", "components": { "Probe": { "other": "b",
        "onNumber": [{ "target": "b", "call": "Probe.SetNumber" }] } },
      "children": [{ "name": "b", "components": { "Probe": { "other": "outside" } } }] }])");
  // Set at run time, to show that a copy takes current values and not the authored ones.
  game.Get<Probe>("a").number = 7;
  Calls();

  // The position is in world space: under a parent at x = 10 with scale 2, (12, 2, 0) becomes (2 /
  // 2, 2 / 2, 0) = (1, 1, 0). The zero quaternion ends up as no rotation.
  SceneObject& copy =
      game->scenes().Copy(game.Object("a"), {12, 2, 0}, kZeroQuaternion, &game.Object("holder"));
  EXPECT_EQ(Calls(), "a.create a.enable b.create b.enable");
  EXPECT_EQ(copy.transform().localPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(copy.transform().rotation(), kNoRotation);
  Probe& probe = copy.Require<Probe>();
  Probe& inner = copy.child(0).Require<Probe>();
  EXPECT_EQ(probe.number, 7);
  // References inside the copied tree, callback targets included, point to the copy's own parts; a
  // reference to the outside is kept.
  EXPECT_EQ(probe.other.get(), &inner);
  EXPECT_EQ(inner.other.get(), &game.Get<Probe>("outside"));
  probe.onNumber.Invoke(3);
  EXPECT_EQ(inner.number, 3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
  game.Open(R"([{ "name": "a", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2 },
                { "name": "b", "position": [5, 2, 3] }])");
  Transform& b = game.Object("b").transform();
  game.Object("b").SetParent(&game.Object("a"));
  // b is 4 along world x, which is forward for a parent turned by 90 degrees. The scale of 2
  // halves it, giving (0, 0, 2).
  EXPECT_TRUE(NearlyEqual(b.localPosition(), {0, 0, 2}));
  EXPECT_TRUE(NearlyEqual(b.forward(), kForward));
  EXPECT_EQ(b.worldScale(), Vector3(1));

  const auto revision = b.revision();
  game.Object("a").transform().setPosition({1, 0, 3});
  EXPECT_TRUE(NearlyEqual(b.position(), {5, 0, 3}));
  // Moving the parent changes the child's revision too, although the child itself wasn't touched.
  EXPECT_NE(b.revision(), revision);
  EXPECT_THROW(game.Object("a").SetParent(&game.Object("b")), std::logic_error);
}

TEST_F(SceneTest, LoadsAndUnloadsFinishLaterInTheOrderAsked) {
  game.Put("levels/one.json", R"({ "objects": [{ "name": "a", "template": "probe",
    "children": [{ "name": "kept" }, { "name": "detached" }] }] })");
  game.Put("levels/broken.json", R"({ "objects": 3 })");
  Scenes& scenes = game->scenes();
  EXPECT_EQ(scenes.buildScenes().front().sceneName, "Test");
  EXPECT_THROW(scenes.CheckAll(), ContentError);

  // A broken level doesn't throw here, as it does from CheckAll; its load finishes and logs an
  // error. Once the second load makes progress, the first must be done.
  const SceneOperationPtr broken = scenes.Load("levels/broken");
  const SceneOperationPtr load = scenes.Load("levels/one");
  ASSERT_TRUE(game.RunUntil([&] { return load->progress() > 0; }));
  EXPECT_TRUE(broken->done());
  EXPECT_THAT(game.errors, ElementsAre(HasSubstr("levels/broken.json")));
  EXPECT_EQ(scenes.FindByName("one"), nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return load->done(); }));

  std::vector<std::string> activeScenes;
  // The game outlives this test's body. The listener is declared after the list it fills, so it
  // goes first and ends the binding.
  Owner listener;
  scenes.onActiveChanged().Bind(
      {&listener, [&](Ref<Scene>, Ref<Scene> next) { activeScenes.push_back(next->name()); }});
  scenes.SetActive(*scenes.FindByPath("levels/one"));
  scenes.Create("new");
  scenes.KeepAcrossScenes(game.Object("kept"));
  // A root now, but still in its old scene, so it goes with the unload, unlike the kept object.
  game.Object("detached").SetParent(nullptr);
  const SceneOperationPtr unload = scenes.Unload(scenes.active());
  // Nothing has run since the first request, so this names the same scene again, and both must
  // finish.
  const SceneOperationPtr again = scenes.Unload(scenes.active());
  ASSERT_TRUE(game.RunUntil([&] { return again->done(); }));
  EXPECT_THAT(activeScenes, ElementsAre("one", "Test"));
  EXPECT_EQ(scenes.objectCount(), 1);
  EXPECT_NE(scenes.FindObject("kept"), nullptr);
}

TEST_F(SceneTest, AStallPassesABoundedNumberOfPhysicsSteps) {
  game.Open(R"([{ "name": "a", "template": "probe" }])");
  int steps = 0;
  game.Get<Probe>("a").at["step"] = [&] { ++steps; };
  // One frame lasts 100 seconds. Time reports all of it, but physics makes only five steps.
  game.framesPerSecond = 0.01;
  game.RunFrames(1);
  EXPECT_EQ(steps, 5);
  EXPECT_FLOAT_EQ(game->time().unscaledDelta(), 100);
}

}  // namespace
}  // namespace engine
