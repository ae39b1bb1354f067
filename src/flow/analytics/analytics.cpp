/*
 * Turns what happens in a level into design events and, for a loss or a win after losses, into a
 * replay file that is uploaded. `LevelStarted` opens a record, `OnFrame` and `AddTouchDataBot` add
 * to it, and `LevelEnded` completes it and picks what to send. Play time and retention are tracked
 * apart from that record. Their totals, and the marks of what was already reported, are in the
 * settings store, so that they carry over from one run to the next.
 */
#include "flow/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/content/app_settings.h"
#include "engine/services/analytics_services.h"
#include "engine/services/culture.h"
#include "engine/services/data_files.h"
#include "engine/services/device.h"
#include "engine/services/save_store.h"
#include "engine/services/settings_store.h"
#include "flow/data/dates.h"
#include "flow/data/plix_data.h"
#include "flow/game_manager.h"
#include "flow/runner.h"
#include "flow/toolkit/saturating.h"

namespace vaultrix {
namespace {

constexpr std::string_view kTag = "Analytics";
constexpr std::string_view kTotalTimeKey = "totalTime";
constexpr std::string_view kFirstOpenKey = "firstOpenString";
constexpr std::string_view kPlaytimeStepKey = "currentPlaytimePalier";
constexpr std::string_view kUploadError = "Could not sync LevelFailed Replay: ";

/// The number under which step 0 of the play time is reported.
constexpr int kFirstPlaytimeStep = 100;

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

/// True the first time that this install asks about `key`.
bool FirstTime(engine::SettingsStore& store, std::string_view key) {
  // Asking sets the mark, before the caller has sent anything, so an event is never repeated, even
  // if its sending fails.
  if (store.Has(key)) return false;
  store.SetInt(key, 1);
  return true;
}

/// Stores `value`, and tells whether it is another than was there.
bool StoreIfNew(engine::SettingsStore& store, std::string_view key, int value) {
  // A missing key reads as -1, so a first value of 0 still counts as new, while -1 itself would
  // not.
  if (store.GetInt(key, -1) == value) return false;
  store.SetInt(key, value);
  return true;
}

/// Deletes a replay however its upload ends, even by the game's quitting.
class ReplayFile {
 public:
  ReplayFile(engine::SaveStore& store, std::string name) : store_(store), name_(std::move(name)) {}
  // A copy would delete the file when the first of the two went away, while the other still needed
  // it.
  ReplayFile(const ReplayFile&) = delete;
  ReplayFile& operator=(const ReplayFile&) = delete;
  ~ReplayFile() {
    if (!kept_) store_.Delete(name_);
  }

  void Keep() { kept_ = true; }

 private:
  engine::SaveStore& store_;
  std::string name_;
  bool kept_ = false;
};

}  // namespace

void Analytics::Describe(engine::Type<Analytics>& type) {
  type.Base<PlixBehavior>()
      .Field("ForceManualDateTimeString", &Analytics::ForceManualDateTimeString)
      .Field("ForcedFakedStoredDateTime", &Analytics::ForcedFakedStoredDateTime)
      .Field("PlaytimePalierInSeconds", &Analytics::PlaytimePalierInSeconds)
      .Field("ReverseCollectableTrampolines", &Analytics::ReverseCollectableTrampolines);
}

void Analytics::Check(const engine::Node& node) const {
  // `OnLevelEnd` divides by this.
  if (PlaytimePalierInSeconds < 1) node.Fail("PlaytimePalierInSeconds must be at least 1");
}

void Analytics::OnFirstFrame() {
  // Must come before `OnLevelEnd` is bound, since that adds to the total and stores it: starting
  // from 0 would overwrite the time of earlier runs.
  _totalTime = engine().settings().GetFloat(kTotalTimeKey);
  if (GameManager* manager = gameData->GetManager<GameManager>()) {
    manager->OnLevelCompletion.Bind({this, &Analytics::OnLevelCompletion});
  }
  CheckRetention();
  gameData->onLevelEnd.BindListener({this, &Analytics::OnLevelEnd});
  if (FirstTime(engine().settings(), "OnceManualPlaytime")) {
    // Step 0 is reported here, once per install, because `OnLevelEnd` skips it.
    Send("ManualTotalPlaytime", std::to_string(kFirstPlaytimeStep));
  }
}

void Analytics::OnFrame() {
  const Runner* player = gameData->playerRunner();
  if (player == nullptr || !levelAnalytics) return;
  touchDown = gameData->touchDown.value() ? 1 : 0;
  // Only changes are recorded: a touch held for many frames gives two entries, one going down and
  // one coming up.
  if (touchDown != lastTouchDown) {
    levelAnalytics->touchData.push_back({.time = gameData->levelDuration.value(),
                                         .value = touchDown,
                                         .pos = player->transform().position()});
  }
  lastTouchDown = touchDown;
}

void Analytics::LevelStarted(int levelID) {
  const GameData& game = *gameData;
  const Runner* player = game.playerRunner();
  const auto wins = static_cast<float>(game.winCount.value());

  // Replaces the record of the level before, touches included.
  LevelAnalytics& record = levelAnalytics.emplace();
  record.levelNumber = game.levelNumber.value();
  record.levelName = SceneName();
  record.hasGoldenSnitch = game.gameInstance.hasGoldenSnitched;
  record.deviceId = engine().device().identifier();
  record.trampolineCount = player != nullptr ? player->trampolineCount() : 0;
  record.timeScale = engine().time().timeScale();
  // Copied now, so `LevelEnded` sees the losses before this level even if the game has changed its
  // count by then.
  record.consecutiveFailed = game.gameInstance.consecutiveFailed;
  record.levelPath = game.levelCurrentScene.value().scenePath;
  // 3 wins and 1 loss give 0.75.
  record.winRate = wins / (wins + static_cast<float>(game.failCount.value()));
  record.retentionDay = GetRetentionDay();

  // The first entry gives the state that the level starts in. Setting both fields to it keeps
  // `OnFrame` from recording the same touch again.
  touchDown = lastTouchDown = game.touchDown.value() ? 1 : 0;
  record.touchData.push_back({.time = game.levelDuration.value(), .value = touchDown});
  engine().publisherAnalytics().GameStarted(std::to_string(levelID));
}

void Analytics::LevelEnded(int levelID, bool levelCompleted, int levelScore) {
  const float duration = gameData->levelDuration.value();
  const std::string level = std::to_string(levelID);
  const std::string scene = SceneName();

  // An end without a start still gets a record, with defaults for what `LevelStarted` would have
  // filled in.
  LevelAnalytics& record = levelAnalytics ? *levelAnalytics : levelAnalytics.emplace();
  record.duration = duration;
  record.win = levelCompleted;
  currentReplay.reset();
  engine().publisherAnalytics().GameFinished(level, levelCompleted, static_cast<float>(levelScore));

  if (levelCompleted) {
    // A win is worth a replay only when losses came before it; a loss always is.
    if (record.consecutiveFailed > 0) SendLevelAnalytics(record, "LevelSuccess");
    // Level 7 goes out as `LevelDuration:Testing:7:Complete`.
    Send("LevelDuration", level + ":Complete", duration);
  } else {
    SendLevelAnalytics(record, record.lostAgainstBot ? "LevelLostAgainstBot" : "LevelFailed");
    Send("LevelDuration", level + ":Fail", duration);
    // One mark per scene, so only the first loss in each is reported, with how long it lasted.
    if (FirstTime(engine().settings(), "FailedOnce_" + scene)) Send("UniqueFail", scene, duration);
  }
  if (!scene.empty()) Send("LevelWinRate", scene, levelCompleted ? 1 : 0);
}

void Analytics::SendGlobalScore() {
  const int level = gameData->levelNumber.value();
  // Only the last level number is kept: a second call at level 5 sends nothing, but going from 5
  // to 6 and back to 5 sends three times.
  if (StoreIfNew(engine().settings(), "GlobalScoreLastLevel", level)) {
    Send("GlobalScore", std::to_string(level), gameData->diamondsNumber.value());
  }
}

void Analytics::UpgradeBought(std::string_view upgradeName, int upgradeLevel) {
  Send("Upgrade", upgradeName, upgradeLevel);
}

void Analytics::HoldingJumpsUsed(int levelHoldingJumpCount) {
  Send("HoldingJumpsUsed", SceneName(), levelHoldingJumpCount);
}

void Analytics::GoldenSnitch(bool taken) { Send("GoldenSnitch", SceneName(), taken ? 1 : 0); }

void Analytics::AddTouchDataBot(Vector3 botPos) {
  if (!levelAnalytics) return;
  levelAnalytics->touchData.push_back(
      {.time = gameData->levelDuration.value(), .pos = botPos, .isBot = true});
  // Decides the status of the replay, so this has to be called before `LevelEnded`.
  levelAnalytics->lostAgainstBot = true;
}

void Analytics::OnLevelCompletion(const std::string& levelName, int status) {
  const std::string scene = WithoutSpaces(levelName);
  Send("LevelCompletion", scene, status);
  LogInfo(fmt::format("Level Completed: {} - Status: {}", scene, status), kTag);
}

void Analytics::OnLevelEnd() {
  engine::SettingsStore& store = engine().settings();
  // Added and stored at every level's end, so quitting in the middle of a level loses that level's
  // time only.
  _totalTime += gameData->levelDuration.value();
  store.SetFloat(kTotalTimeKey, _totalTime);

  const int seconds = std::max(Saturated(_totalTime), 0);
  // With steps of 600 seconds, a total of 1500 is step 2 and is sent as 102. At 1700 it is still
  // step 2, and 600 - 500 = 100 seconds remain.
  const int step = seconds / PlaytimePalierInSeconds;
  if (step == store.GetInt(kPlaytimeStepKey, -1)) {
    // Nothing is sent until the step changes. A long level may pass several steps, and then only
    // the one reached is sent: from 500 to 1900 seconds, 103 alone.
    const int remaining = PlaytimePalierInSeconds - seconds % PlaytimePalierInSeconds;
    LogInfo(fmt::format(" Remaining for palier {}", remaining), kTag);
  } else if (step != 0) {
    Send("ManualTotalPlaytime", std::to_string(SaturatingSum(step, kFirstPlaytimeStep)));
    LogInfo(fmt::format("Current Palier: {}", step), kTag);
    store.SetInt(kPlaytimeStepKey, step);
  }
}

void Analytics::CheckRetention() {
  const int day = GetRetentionDay();
  if (engine().inEditor()) LogInfo(fmt::format("Player came back on day: {}", day), kTag);
  // Sent once for each new day number, starting with day 0. Days without a run are left out: after
  // day 0 the next may be day 3.
  if (StoreIfNew(engine().settings(), "dayCount", day)) {
    Send("ManualRetention", std::to_string(day));
  }
}

std::string Analytics::GetFirstOpen() {
  engine::SettingsStore& store = engine().settings();
  if (!store.Has(kFirstOpenKey)) {
    // The first call sets the date, in the form of the culture in use. A later culture may fail to
    // read it, which `GetRetentionDay` handles.
    store.SetString(kFirstOpenKey, engine().culture().FormatDateTime(engine().time().localNow()));
  }
  std::string text = store.GetString(kFirstOpenKey);
  // The editor is tested first, so the flag is touched only there, and the line is logged once per
  // component.
  if (engine().inEditor() && !std::exchange(firstOpenOneLog, true)) {
    LogInfo("Player first open: " + text, kTag);
  }
  return text;
}

int Analytics::GetRetentionDay() {
  const engine::Culture& culture = engine().culture();
  std::optional<engine::DateTime> firstOpen = culture.ParseDateTime(GetFirstOpen());
  // From here on there is a date, which the forced one below can fall back on.
  if (!firstOpen) firstOpen = ReplaceFirstOpen();

  if (engine().inEditor() && ForceManualDateTimeString) {
    const std::optional<engine::DateTime> forced = culture.ParseDateTime(ForcedFakedStoredDateTime);
    if (!forced) LogError("ForcedFakedStoredDateTime can't be read and is ignored", kTag);
    firstOpen = forced.value_or(*firstOpen);
  }
  return WholeDaysBetween(*firstOpen, engine().time().localNow());
}

// Falls back on the install date and, if that can't be read either, on the present, which starts
// the count again at day 0. The result is stored in the current culture's form, for later calls to
// read.
engine::DateTime Analytics::ReplaceFirstOpen() {
  engine::SettingsStore& store = engine().settings();
  const engine::Time& time = engine().time();
  // The install date is written the same in every culture, so it outlasts a change of language.
  const engine::DateTime firstOpen =
      ParseTimestamp(store.GetString(PlixData::kInstallDateKey), time.utcOffset())
          .value_or(time.localNow());
  std::string text = engine().culture().FormatDateTime(firstOpen);
  LogError("The stored date of the first run can't be read and is replaced by " + text, kTag);
  store.SetString(kFirstOpenKey, std::move(text));
  return firstOpen;
}

void Analytics::Send(std::string_view family, std::string_view detail,
                     std::optional<float> number) const {
  engine().designAnalytics().Send(fmt::format("{}:Testing:{}", family, detail), number);
}

std::string Analytics::SceneName() const {
  return WithoutSpaces(gameData->levelCurrentScene.value().sceneName);
}

void Analytics::SendLevelAnalytics(const LevelAnalytics& record, std::string_view status) {
  // The status, level, losses, device and time in the name keep the replays of different attempts
  // apart.
  const std::string fileName = engine::DataFiles::SafeName(fmt::format(
      "Vaultrix-{}-{}-{}-{}-Cf{}-{}-{}{}", engine().inEditor() ? "Editor" : "Build",
      engine().app().version, status, record.levelName, record.consecutiveFailed, record.deviceId,
      FormatDigits(engine().time().localNow()), engine::SaveStore::kFileExtension));
  // The upload finds the file by its name, so it must be saved first. If that fails, the error is
  // logged and no upload starts.
  if (const auto error = engine().saveStore().Save("levelFailed", ToJson(record), fileName)) {
    return LogError(std::string(kUploadError) + error.message());
  }
  Start(SendReplay(fileName));
}

// Takes the name by value because the routine goes on after `SendLevelAnalytics` has returned and
// its own string is gone.
Routine Analytics::SendReplay(std::string fileName) {
  const engine::AppSettings& app = engine().app();
  // Made before the upload begins, so that each way out from here deletes the file unless `Keep`
  // was called.
  ReplayFile file(engine().saveStore(), fileName);
  const engine::PendingResponse response =
      engine().saveStore().Upload(fileName, app.replayEndpoint, app.replayApiKey);
  // `response` lives in the routine's frame, so the reference stays good while it waits.
  co_await Until([&response] { return response->done; });

  if (response->error) {
    // The file goes after a failed upload too, so a replay is not tried again. Only a successful
    // one in the editor stays on disk.
    LogError(std::string(kUploadError) + *response->error);
  } else if (engine().inEditor()) {
    LogInfo("LevelFailed Replay saved & Sync - Name: " + fileName, kTag);
    file.Keep();
  } else {
    LogInfo("Local LevelFailed Replay Sync & Deleted", kTag);
  }
}

}  // namespace vaultrix
