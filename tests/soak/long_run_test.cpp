#include <malloc.h>

#include <nlohmann/json.hpp>

#include "flow/levels/level_manager.h"
#include "soak/soak_game.h"

namespace tests {
namespace {

using Effort = SoakGame::Effort;

#ifdef __SANITIZE_ADDRESS__
/// It holds freed memory back, and looks for leaks itself.
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif

/// What the game holds on the heap. Unlike the resident size, it doesn't move when the system
/// reclaims pages or the allocator keeps freed ones, so a growth here is memory still in use.
double HeldMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The counts of objects, listeners, tweens and routines at rest, always in front of the same race.
engine::Json CountAtRest(SoakGame& game) {
  const auto load = [&](int level) {
    game.data().levelNumber.setValue(level);
    game->engine().random().Seed(1);  // The size of the opponent's stack is drawn.
    game.data().GetManager<vaultrix::LevelManager>()->LoadingMenu();
    return game.Play("until onLevelLoaded\nwait 10");
  };
  game.GoToMenu();
  const int reached = game.data().levelNumber.value();
  engine::Json counts = load(2)["live"];
  load(reached);
  return counts;
}

TEST(Soak, LevelAfterLevelLeavesNothingBehind) {
  SoakGame game;
  // Rich, so that the upgrades' buttons look the same all along.
  game.OpenSave().SetInt(kDiamondsKey, 100'000);
  game.OpenSave().SetInt(kLevelKey, 4);
  int played = 0, won = 0;
  const auto playUpTo = [&](int count) {
    for (; played < count; ++played) {
      won += game.PlayLevel(played % 3 == 1 ? Effort::None : Effort::Best) ? 1 : 0;
      ASSERT_THAT(game.TakeErrors(), testing::IsEmpty()) << "in level " << played;
    }
  };

  playUpTo(Length(2, 50));
  const engine::Json earlyCounts = CountAtRest(game);
  const double earlyMemory = HeldMegabytes();
  playUpTo(Length(6, 500));
  EXPECT_EQ(engine::Json::diff(earlyCounts, CountAtRest(game)).dump(), "[]");
  const double growth = HeldMegabytes() - earlyMemory;
  EXPECT_TRUE(growth < 2 || kUnderSanitizer) << growth << " MB";
  EXPECT_GT(won, played / 4);
  EXPECT_LT(won, played);
  fmt::print("Won {} of {} levels; {:.1f} MB grew by {:.2f}; at rest {}\n", won, played,
             earlyMemory, growth, earlyCounts.dump());
}

}  // namespace
}  // namespace tests
