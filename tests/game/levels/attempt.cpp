/*
 * Plays one level without a person and reports how it went. Play() writes a save whose level
 * number and shuffle seed make the game choose the wanted level, starts the game on that folder,
 * checks that the level came up and hands the touches to a pilot. A Referee then reads the game's
 * state into an Outcome as the level runs, and after a lost race goes on watching the opponent.
 * The save has to be complete before the game starts.
 */
#include "game/levels/attempt.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/settings_store.h"
#include "flow/game_manager.h"
#include "game/shipped_game.h"
#include "playtest/autopilot/autopilot.h"
#include "race/runners/bot_behavior.h"
#include "support/test_engine.h"

namespace tests {
namespace {

using End = Outcome::End;

// PlaceOf() counts on level numbers divisible by this having no opponent.
constexpr int kBonusEvery = 7;
// In seconds; an attempt that is still running by then stays Unfinished, which is neither won nor
// lost.
constexpr double kLevelLimit = 100;
/// An opponent at its easiest crawls through the last fifth of the course.
constexpr double kOpponentLimit = 240;
constexpr double kStuckSeconds = 15;
constexpr float kWaterLevel = -4;
/// A runner leads once it is ahead by more than its own girth.
constexpr float kClearLead = 1;

/// The part of a save that decides which level comes up.
struct Place {
  int levelNumber;
  int shuffleSeed;
};

/// The looping level that the shuffle puts at that place.
std::string LevelAt(const ShippedLevels& levels, Place place) {
  // This has to match the game's own shuffle draw for draw, or Play() throws. With 3 onboarding
  // and 20 looping levels, number 45 is in loop 44 / 20 = 2, so the seed is tripled; (44 - 3) % 20
  // = 1 level is drawn and removed, and the next draw is the answer.
  std::vector<std::string> pool = levels.looping;
  const int count = static_cast<int>(pool.size());
  const int loop = (place.levelNumber - 1) / count;
  engine::Random random(place.shuffleSeed * (loop + 1));
  const auto draw = [&] { return pool.begin() + random.Below(0, static_cast<int>(pool.size())); };
  const int before = (place.levelNumber - 1 - static_cast<int>(levels.onboarding.size())) % count;
  for (int i = 0; i < before; ++i) pool.erase(draw());
  return *draw();
}

// The level must be in one of the two lists, because the search at the end stops only at a match.
Place PlaceOf(const Attempt& attempt) {
  static const ShippedLevels levels = ShippedLevels::Read();
  const auto own = std::ranges::find(levels.onboarding, attempt.level);
  if (own != levels.onboarding.end()) {
    return {static_cast<int>(own - levels.onboarding.begin()) + 1, attempt.seed};
  }
  // Past the first loop any level can come up at any number, in one install or another.
  constexpr int kSeedsPerAttempt = 500;
  // The first multiple of 7 above the number of levels: 30 levels give (30 / 7 + 1) * 7 = 35. A
  // race takes the number after it, 36.
  const int bonusNumber = (static_cast<int>(levels.all().size()) / kBonusEvery + 1) * kBonusEvery;
  // Attempt seeds start their searches 500 apart, so that neighbouring ones tend to end at
  // different shuffles.
  Place place{bonusNumber + (attempt.opponent == Opponent::None ? 0 : 1),
              attempt.seed * kSeedsPerAttempt};
  while (LevelAt(levels, place) != attempt.level) ++place.shuffleSeed;
  return place;
}

void WriteSave(const Attempt& attempt, const std::filesystem::path& folder) {
  const engine::Log log(engine::StandardErrorSink());
  engine::SettingsStore save(folder, log);
  const Place place = PlaceOf(attempt);
  save.SetInt("_plixlevelNumber", place.levelNumber);
  save.SetInt(vaultrix::GameManager::kShuffleSeedKey, place.shuffleSeed);
  save.SetFloat("_plixRemoteVariable_playerSpeed", attempt.phone.speed);
  save.SetInt("SpeedLevel", attempt.phone.speedUpgrade);
  // Enough games that one more failure leaves the opponent as hard as it was.
  save.SetInt("_plixwinCount", 20);
  // An attempt with no opponent is saved like one with the easiest.
  save.SetInt("_plixfailCount", attempt.opponent == Opponent::Hardest ? 0 : 20);
}

/// Taps whenever a tutorial holds the game.
std::function<void()> IdleHand(playtest::Session& session) {
  // A press and its release need separate calls, so `down` carries over between them: during a
  // long pause the calls press, release, press and so on. The session must outlive the returned
  // function.
  return [&engine = session.engine(), down = false]() mutable {
    constexpr float kPaused = 0.05f;
    const bool paused = engine.time().timeScale() < kPaused;
    if (std::exchange(down, false)) return engine.input().ReleaseAll();
    if (paused) engine.input().Press(playtest::Session::kFinger, engine.screenSize() / 2.0f);
    down = paused;
  };
}

std::function<void()> PilotOf(const Attempt& attempt, playtest::Session& session) {
  if (attempt.hand == Hand::Idle) return IdleHand(session);
  // In seconds, so 0.06 stands for 60 ms.
  const float error = attempt.hand == Hand::Sloppy  ? 0.25f
                      : attempt.hand == Hand::Human ? 0.06f
                                                    : 0;
  return playtest::Autopilot(session.gameData(), attempt.seed, error);
}

/// Watches one attempt from its start, and fills in its outcome.
class Referee {
 public:
  explicit Referee(playtest::Session& session) : session_(session), game_(session.gameData()) {}

  Outcome Watch() {
    // The opponent's position may be read only when this is true, since it goes through the bot
    // pointer.
    outcome_.raced = game_.bot.get() != nullptr;
    const bool ended = session_.RunUntil([this] { return !FollowPlayer(); }, kLevelLimit);
    if (ended) outcome_.end = HowItEnded();
    outcome_.endZ = player().z;
    outcome_.multiplier = game_.diamondsMultiplicator.value();
    // Nobody touches the screen while the opponent is followed.
    session_.SetPilot({});
    if (outcome_.raced && outcome_.lost()) FollowOpponent();
    return outcome_;
  }

 private:
  engine::Vector3 player() const { return game_.player->transform().position(); }
  engine::Vector3 opponent() const { return game_.bot->transform().position(); }
  bool raceWon() const { return game_.levelNumber.value() > levelNumber_; }

  /// False once the level has ended.
  bool FollowPlayer() {
    if (game_.gameState.value() != vaultrix::GameState::Playing) return false;
    outcome_.diamonds = game_.diamondsLevelNumber.value();
    // Past the race line the level is still being played, so diamonds go on counting, but time,
    // trampolines and lead keep their last values from the race.
    if (raceWon()) return true;
    outcome_.seconds = game_.levelDuration.value();
    outcome_.trampolines = game_.player->trampolineCount();
    if (outcome_.raced) FollowLead();
    return true;
  }

  void FollowLead() {
    if (opponent().y < kWaterLevel && !outcome_.opponentLostAt) {
      outcome_.opponentLostAt = opponent().z;
    }
    const float lead = player().z - opponent().z;
    // Passing an opponent that has drowned is no race.
    if (outcome_.opponentLostAt || std::abs(lead) < kClearLead) return;
    // The first clear lead only sets the leader. Leads of 2, 0.5 and -1.5 make one change: the
    // middle one is too small to count.
    if (playerLeads_ && *playerLeads_ != (lead > 0)) ++outcome_.leadChanges;
    playerLeads_ = lead > 0;
  }

  // The order matters: a win comes before all else, and an opponent at the line makes it Outrun
  // even if the player is also below -2, the height that tells a fall from a crash.
  End HowItEnded() const {
    if (raceWon()) return End::Won;
    if (outcome_.raced && OpponentIsHome()) return End::Outrun;
    return player().y < kWaterLevel / 2 ? End::Fell : End::Crashed;
  }

  /// Its front meets the line a little before its middle does.
  bool OpponentIsHome() const { return game_.botLevelProgression.value() >= 0.998f; }

  void FollowOpponent() {
    float farthest = opponent().z;
    double waited = 0;
    // Each call adds one frame to the wait, so it must run once a frame. Only a gain of more than
    // 1 over the farthest point resets the wait; running in place or backwards doesn't.
    const auto settled = [&] {
      waited += session_.frameLength();
      if (opponent().z > farthest + kClearLead) {
        farthest = opponent().z;
        waited = 0;
      }
      return OpponentIsHome() || opponent().y < kWaterLevel || waited > kStuckSeconds;
    };
    // The run also stops for an opponent that drowned or got stuck, so its success alone doesn't
    // mean a finish.
    outcome_.opponentFinished = session_.RunUntil(settled, kOpponentLimit) && OpponentIsHome() &&
                                opponent().y > kWaterLevel;
    // A place already noted during the race is kept.
    if (!outcome_.opponentFinished && !outcome_.opponentLostAt) {
      outcome_.opponentLostAt = opponent().z;
    }
  }

  playtest::Session& session_;
  vaultrix::GameData& game_;
  // Read when the referee is made, which must be before the win: a higher number in the game is
  // how raceWon() knows of it. It needs `game_`, so it stays declared after it.
  const int levelNumber_ = game_.levelNumber.value();
  std::optional<bool> playerLeads_;
  Outcome outcome_;
};

}  // namespace

ShippedLevels ShippedLevels::Read() {
  // A copy, because at() refers into the parsed document, which is gone after this statement.
  const auto list =
      nlohmann::json::parse(std::ifstream(ShippedContentFolder() / "assets/levels.json"), nullptr,
                            true, /*ignore_comments=*/true)
          .at("Levels");
  const auto namesOf = [&](const char* key) {
    std::vector<std::string> names;
    for (const auto& path : list.at(key)) {
      // "scenes/Bridge" gives "Bridge", the form that Play() compares with the name of the loaded
      // scene.
      names.push_back(std::filesystem::path(path.get<std::string>()).filename());
    }
    return names;
  };
  return {namesOf("onboardingLevels"), namesOf("loopingLevels")};
}

std::vector<std::string> ShippedLevels::all() const {
  std::vector<std::string> names = onboarding;
  names.insert(names.end(), looping.begin(), looping.end());
  return names;
}

Outcome Play(const Attempt& attempt) {
  // Declared before the game, so that it is destroyed after it.
  const TemporaryFolder folder;
  WriteSave(attempt, folder.path());
  ShippedGame game;
  game.options.engine.dataFolder = folder.path();
  game.options.engine.seed = attempt.seed;
  game.options.framesPerSecond = attempt.phone.framesPerSecond;
  game->Press("Play");

  vaultrix::GameData& data = game->gameData();
  const bool started = game->RunUntil(
      [&] { return data.gameState.value() == vaultrix::GameState::Playing; }, /*limit=*/1);
  // If the game's shuffle or its bonus rule changes, the attempt stops here instead of judging
  // another level.
  if (!started || data.levelCurrentScene.value().sceneName != attempt.level ||
      data.gameSettings.playerSpeed.value != attempt.phone.speed) {
    throw std::logic_error("the save did not lead to " + attempt.level);
  }
  game.errors.clear();
  game->SetPilot(PilotOf(attempt, game.session()));
  Outcome outcome = Referee(game.session()).Watch();
  std::erase_if(game.errors,
                [](const std::string& error) { return error.ends_with("No address is set"); });
  outcome.errors = game.errors;
  return outcome;
}

}  // namespace tests
