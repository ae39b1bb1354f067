// Kills the game in the middle of its work, again and again on one data folder.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <span>
#include <thread>

#include "flow/first_frame_calls.h"
#include "soak/soak_game.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

/// What a player would miss.
struct Progress {
  static Progress In(const engine::SettingsStore& store) {
    Progress progress{.playtime = store.GetFloat("_plixtotalPlaytime"),
                      .level = store.GetInt(kLevelKey, 1),
                      .diamonds = store.GetInt(kDiamondsKey)};
    for (const std::string& name : kUpgrades) progress.upgrades += store.GetInt(name + "Level");
    return progress;
  }
  bool operator==(const Progress&) const = default;

  float playtime = 0;  ///< Differs in every frame.
  int level = 0, diamonds = 0, upgrades = 0;
};

/// The progress in memory at the end of each frame of a game in another process.
struct Diary {
  std::span<const Progress> written() const { return {frames.data(), count}; }
  int purchases() const { return count == 0 ? 0 : frames[count - 1].upgrades - frames[0].upgrades; }

  std::array<Progress, 1 << 20> frames;
  std::atomic<size_t> count;
};

engine::Routine Keep(Diary& diary, engine::Engine& engine) {
  while (true) {
    co_await engine::EndOfFrame();
    diary.frames.at(diary.count) = Progress::In(engine.settings());
    ++diary.count;
  }
}

/// Shops and races until it is killed.
[[noreturn]] void PlayOn(SoakGame& game, Diary& diary, engine::Random random) {
  try {
    engine::Engine& engine = game->engine();
    // On an object of its own, so that it keeps the frames of the start-up too.
    engine::SceneObject& keeper = engine.scenes().Create("Diary");
    engine.scenes().KeepAcrossScenes(keeper);
    keeper.Add<vaultrix::FirstFrameCalls>().Start(Keep(diary, engine));
    while (game.TakeErrors().empty()) {
      game.GoToMenu();
      for (int tries = 0; tries < 6; ++tries) {
        game.TryPress(kUpgrades[random.Below(0, static_cast<int>(kUpgrades.size()))]);
        game->Wait(random.Between(0, 0.7f));
      }
      engine.setFocused(false);
      engine.setFocused(true);
      game.PlayLevel(SoakGame::Effort::Best);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  _exit(EXIT_FAILURE);
}

/// Kills it shortly after a random number of purchases, or else at some time during its start-up.
void PlayAndKill(SoakGame& game, Diary& diary, engine::Random& random) {
  diary.count = 0;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) PlayOn(game, diary, random);

  const int purchases = random.Below(0, 8);
  int status = 0;
  while (diary.purchases() < purchases) {
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself";
    std::this_thread::sleep_for(100us);
  }
  const bool atOnce = purchases > 0 && random.Below(0, 2) == 0;
  std::this_thread::sleep_for(1us * random.Below(0, atOnce ? 3'000 : 150'000));
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Soak, AKillLosesAtMostASecondAndNeverHalfAPurchase) {
  void* shared =
      mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  Diary& diary = *static_cast<Diary*>(shared);
  SoakGame game;
  engine::Random random(1);
  int purchases = 0;
  std::ptrdiff_t mostLost = 0;

  for (int round = 0; round < Length(4, 200); ++round) {
    SCOPED_TRACE(fmt::format("kill {}", round));
    const Progress before = [&] {
      engine::SettingsStore save = game.OpenSave();
      save.SetInt(kDiamondsKey, 50'000);
      for (const std::string& name : kUpgrades) save.Delete(name + "Level");
      return Progress::In(save);
    }();
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(game, diary, random));
    const Progress saved = Progress::In(game.OpenSave());
    ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());

    // The save is the state between two frames, and no frame leaves a purchase half made.
    std::vector<Progress> frames{before};
    frames.insert(frames.end(), diary.written().begin(), diary.written().end());
    for (size_t i = 1; i < frames.size(); ++i) {
      ASSERT_EQ(frames[i].upgrades > frames[i - 1].upgrades,
                frames[i].diamonds < frames[i - 1].diamonds);
    }
    const auto found = std::find(frames.rbegin(), frames.rend(), saved);
    ASSERT_NE(found, frames.rend());
    mostLost = std::max(mostLost, found - frames.rbegin());
    ASSERT_LE(mostLost, game.options.framesPerSecond);
    purchases += diary.purchases();
  }
  munmap(shared, sizeof(Diary));
  fmt::print("{} purchases; at most {} frames lost\n", purchases, mostLost);
}

}  // namespace
}  // namespace tests
