/*
 * Runs coroutines on a probe's object and checks in which frames they resume and what ends them.
 * The routines write down the frame number whenever they go on, and the tests compare these lists
 * after running a set number of frames.
 */
#include "engine/scene/routines.h"
#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public ProbeTest {
 protected:
  RoutineTest() {
    game.Put("levels/one.json", R"({ "objects": [{ "name": "loaded", "template": "probe" }] })");
    game.Open(R"([{ "name": "a", "template": "probe" }])");
  }

  RoutineHandle Start(Routine routine) { return game.Get<Probe>("a").Start(std::move(routine)); }
  void NoteFrame() { frames.push_back(game->time().frame()); }

  Routine WaitInEveryWay() {
    NoteFrame();
    co_await EndOfFrame();
    NoteFrame();
    co_await Seconds(0.5f);
    NoteFrame();
    co_await RealSeconds(0.5f);
    NoteFrame();
    co_await NextFrame();
    NoteFrame();
    co_await Until([this] { return game->time().frame() >= 100; });
    NoteFrame();
  }

  // Waits before its first call, so the caller has stored the handle by the time the ending uses
  // it.
  Routine Tick(std::function<void()> each) {
    while (true) {
      co_await NextFrame();
      NoteFrame();
      each();
    }
  }

  static Routine Nothing() { co_return; }
  static Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("fault");
  }
  Routine Nest() {
    co_await Nothing();
    NoteFrame();
    co_await Fail();
    NoteFrame();
  }

  Routine Load() {
    const SceneOperationPtr load = game->scenes().Load("levels/one");
    co_await Finished(*load);
    game->log().Info("resumed");
  }

  std::vector<std::int64_t> frames;
};

TEST_F(RoutineTest, WaitsEndInTheRightFrames) {
  game->time().setTimeScale(0.5f);
  const RoutineHandle handle = Start(WaitInEveryWay());
  game.Run(2);
  // The routine starts at once, in frame 0. At half speed 0.5 seconds take one real second, 60
  // frames: 1 + 60 = 61. Real seconds ignore the scale: 61 + 30 = 91.
  EXPECT_THAT(frames, ElementsAre(0, 1, 61, 91, 92, 100));
  EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, EndsWhenStoppedDeactivatedOrDestroyedEvenByItself) {
  RoutineHandle handle;
  // Each ending runs from inside the routine it ends. Activating the object again must not revive
  // it. Destruction comes last, as it leaves no object to start on.
  const std::function<void()> endings[] = {
      [&] { handle.Stop(); },
      [&] {
        game.Object("a").setActive(false);
        game.Object("a").setActive(true);
      },
      [&] { game.Object("a").Destroy(); },
  };
  for (const auto& ending : endings) {
    frames.clear();
    handle = Start(Tick(ending));
    game.RunFrames(3);
    EXPECT_EQ(frames.size(), 1U);
    EXPECT_EQ(game->routines().count(), 0);
  }
}

TEST_F(RoutineTest, AnInnerRoutineRunsInPlaceAndPassesOnItsException) {
  const RoutineHandle handle = Start(Nest());
  game.RunFrames(2);
  // Awaiting a routine that finishes at once costs no frame, so the note falls in frame 0. The
  // exception then skips the second note.
  EXPECT_THAT(frames, ElementsAre(0));
  EXPECT_THAT(game.errors, ElementsAre("fault"));
  EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, GoesOnBetweenTheCreationAndTheFirstFrameOfALoadedScene) {
  Start(Load());
  game.RunFrames(3);
  // Code waiting for a load can thus set up the new objects before their first frame.
  EXPECT_THAT(Calls(), testing::HasSubstr("loaded.enable resumed loaded.first"));
}

struct Ticker : Owner {
  // The count lives outside the object, so it can still be read once the object is gone.
  Routine Count(int* ticks) {
    for (;; ++*ticks) co_await NextFrame();
  }
};

TEST_F(RoutineTest, AMemberRoutineEndsWithItsObjectWhoeverRunsIt) {
  int ticks = 0;
  auto ticker = std::make_unique<Ticker>();
  Start(ticker->Count(&ticks));
  game.RunFrames(2);
  // The probe that runs the routine lives on; only the routine's own object goes, and the count
  // stays at 2.
  ticker.reset();
  game.RunFrames(2);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace engine
