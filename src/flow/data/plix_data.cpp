/*
 * Tracks play time and attempts and queues a JSON record at each level start, level end and loss
 * of focus. OnCreate restores the stored records and the identity, then settles the day and counts
 * the session; OnFirstFrame binds the level events and starts the wait for a quiet spell. A record
 * is filled from its common fields upwards, turned into text by RecordText and given to AddEvent,
 * which stores the whole buffer again. The record of a completed level waits in the settings store
 * instead, until the next level start queues it.
 */
#include "flow/data/plix_data.h"

#include "engine/content/app_settings.h"
#include "engine/services/culture.h"
#include "engine/services/device.h"
#include "engine/services/http_client.h"
#include "engine/services/json_text.h"
#include "engine/services/settings_store.h"
#include "flow/data/dates.h"
#include "flow/data/phone_model.h"
#include "flow/data/settings_sequence.h"
#include "flow/levels/level_list.h"
#include "flow/toolkit/saturating.h"

namespace vaultrix {
namespace {

constexpr std::string_view kBufferKey = "PlixDataEvents";
constexpr std::string_view kAnonymousIdKey = "anonymous_id";
constexpr std::string_view kInstallVersionKey = "install_version";
/// Holds the last "level_complete" record until the next level starts; at first, `kFirstOpen`.
constexpr std::string_view kCompletionKey = "_PreviousLevelCompletion";
constexpr std::string_view kFirstOpen = "first_open";
constexpr double kCompletedRate = 2;

}  // namespace

void PlixData::Describe(engine::Type<PlixData>& type) {
  type.Base<PlixBehavior>()
      .Field("totalPlaytime", &PlixData::totalPlaytime)
      .Field("sessionPlaytime", &PlixData::sessionPlaytime)
      .Field("dailySessionNumber", &PlixData::dailySessionNumber)
      .Field("sessionNumber", &PlixData::sessionNumber)
      .Field("currentLevelAttempts", &PlixData::currentLevelAttempts)
      .Field("sessionLevelAttempts", &PlixData::sessionLevelAttempts)
      .Field("dailyLevelAttempts", &PlixData::dailyLevelAttempts)
      .Field("levelAttempts", &PlixData::levelAttempts)
      .Field("dayNumber", &PlixData::dayNumber)
      .Field("eventSendingCooldown", &PlixData::eventSendingCooldown);
}

void PlixData::OnCreate() {
  engine().scenes().KeepAcrossScenes(object());
  LoadBuffer();
  // Has to precede CheckDay, which reads `installDate`.
  LoadInstall();
  // Has to precede the counting below: on a new day it sets the daily session number to 0, and
  // this session then makes it 1.
  CheckDay();
  AddTo(sessionNumber, 1);
  AddTo(dailySessionNumber, 1);
  Start(RunSettingsSequence(*this));
}

void PlixData::OnFirstFrame() {
  gameData->onLevelStart.BindListener({this, &PlixData::OnLevelStart});
  gameData->onLevelFail.BindListener({this, &PlixData::OnLevelFail});
  gameData->onLevelComplete.BindListener({this, &PlixData::OnLevelComplete});
  Start(SendWhenQuiet());
}

void PlixData::OnFrame() {
  const float played = CountedFrameTime();
  totalPlaytime.setValue(totalPlaytime.value() + played);
  sessionPlaytime.setValue(sessionPlaytime.value() + played);
}

void PlixData::OnFocus(bool focused) {
  // Only losing the focus leaves a record; getting it back adds none.
  if (!focused) LeaveGame();
}

void PlixData::LoadBuffer() {
  const std::string text = engine().settings().GetString(kBufferKey);
  if (text.empty()) return;
  if (std::optional<Events> stored = Events::Parse(text)) {
    events = std::move(*stored);
  } else {
    LogError("The stored analytics records can't be read and are dropped", "PlixData");
    // Stores the empty buffer over the unreadable text, so that the next run doesn't stumble on it
    // again.
    SaveBuffer();
  }
}

void PlixData::SaveBuffer() {
  engine().settings().SetString(kBufferKey, events.Serialize());
  // Every save also restarts the quiet spell that SendWhenQuiet waits for.
  _lastEventRegistered = engine().time().real();
}

void PlixData::AddEvent(std::string text) {
  const bool pushedOneOut = events.Add(std::move(text));
  // The record pushed out was one of those being uploaded, so one fewer is left to remove
  // afterwards. With 200 under way and one added, OnUploadEnded removes 199 and the new one stays.
  if (pushedOneOut && _eventCount > 0) --_eventCount;
  SaveBuffer();
}

void PlixData::LoadInstall() {
  engine::SettingsStore& store = engine().settings();
  const std::string& version = engine().app().version;
  // The install date's key tells a first run from later ones, so the identifier is made once and
  // then kept.
  if (!store.Has(kInstallDateKey)) {
    store.SetString(kAnonymousIdKey, engine::RandomIdentifier());
    store.SetString(kInstallVersionKey, version);
    store.SetString(kInstallDateKey, Now());
    // Lets the first level start find a completion key, and so write its "level_start", with no
    // earlier completion to queue.
    store.SetString(kCompletionKey, std::string(kFirstOpen));
  }
  anonymousId = store.GetString(kAnonymousIdKey);
  // Falls back to the running version when an install date is stored without a version.
  installVersion = store.GetString(kInstallVersionKey, version);
  installDate = store.GetString(kInstallDateKey);
}

// Days are spans of 24 hours from the install, not calendar days. After an install on Monday at
// 18:00, a run on Tuesday at 17:00 is still day 0, and one at 19:00 is day 1.
void PlixData::CheckDay() {
  const engine::Time& time = engine().time();
  const std::optional<engine::DateTime> installed = ParseTimestamp(installDate, time.utcOffset());
  if (!installed) {
    LogError("The stored install date can't be read and is replaced by today's", "PlixData");
    installDate = Now();
    engine().settings().SetString(kInstallDateKey, installDate);
  }

  const int day = installed ? WholeDaysBetween(*installed, time.localNow()) : 0;
  // Any difference counts as a new day, also a lower number after the clock was set back.
  if (day == dayNumber.value()) return;
  dayNumber.setValue(day);
  NewDay();
}

void PlixData::NewDay() {
  dailySessionNumber.setValue(0);
  dailyLevelAttempts.setValue(0);
}

// The counters go up first, so the records made below already include this attempt.
void PlixData::OnLevelStart() {
  AddTo(currentLevelAttempts, 1);
  AddTo(sessionLevelAttempts, 1);
  AddTo(dailyLevelAttempts, 1);
  AddTo(levelAttempts, 1);
  LevelAttemptEventData attempt;
  InitLevelEvent(attempt, "attempt_start");
  AddEvent(RecordText(attempt));

  engine::SettingsStore& store = engine().settings();
  // The key is there only on the first start after a completion or the install. A retry after a
  // failure therefore queues "attempt_start" and nothing more.
  if (!store.Has(kCompletionKey)) return;
  std::string completion = store.GetString(kCompletionKey, kFirstOpen);
  // The stored "level_complete" goes in ahead of the new "level_start", which keeps those two in
  // the order in which they happened. The first-run marker is no record and isn't queued.
  if (completion != kFirstOpen) AddEvent(std::move(completion));
  LevelCompletionEventData start;
  InitLevelEvent(start, "level_start");
  AddEvent(RecordText(start));
  // Without this, the next retry would queue the same completion a second time.
  store.Delete(kCompletionKey);
}

void PlixData::OnLevelComplete() {
  // The level number has moved on to the next level by now.
  const int completedLevel = SaturatingSum(gameData->levelNumber.value(), -1);

  LevelAttemptEndEventData attempt = AttemptEnd("attempt_complete");
  // Replaces the number that InitLevelEvent took from the game data, which is already that of the
  // next level.
  attempt.total_level_number = completedLevel;
  attempt.win_rate = 1;
  AddEvent(RecordText(attempt));

  LevelCompletionEventData completion;
  InitLevelEvent(completion, "level_complete");
  completion.total_level_number = completedLevel;
  completion.completion_rate = kCompletedRate;
  // Stored and not queued: OnLevelStart moves it into the buffer, even if that happens in a later
  // run.
  engine().settings().SetString(kCompletionKey, RecordText(completion));
  // Comes last because both records above report how many attempts the level took.
  currentLevelAttempts.setValue(0);
}

// The win rate keeps its default of 0. The attempts on the current level aren't reset, so they go
// on adding up until it is completed.
void PlixData::OnLevelFail() { AddEvent(RecordText(AttemptEnd("attempt_fail"))); }

void PlixData::LeaveGame() {
  SessionPausedEventData pause;
  InitEvent(pause, "session_paused");
  AddEvent(RecordText(pause));
}

std::string PlixData::Now() const {
  return FormatTimestamp(engine().time().localNow(), engine().time().utcOffset());
}

// Fills the part that all records share with the state at this moment. The identity has to be
// loaded by then, which OnCreate sees to.
void PlixData::InitEvent(EventData& record, std::string_view name) const {
  const engine::Device& device = engine().device();
  record.anonymized_id = anonymousId;
  record.date = Now();
  record.install_date = installDate;
  record.platform = device.platform();
  record.language = engine().culture().languageName();
  // Without a known region, the code of a default Region is used.
  record.country = engine().culture().region().value_or(engine::Region()).code;
  record.model = PhoneModel::Convert(device.model());
  record.os_version = device.operatingSystem();
  record.build_version = engine().app().version;
  record.bundle_id = engine().app().bundleIdentifier;
  record.session_number = sessionNumber.value();
  record.daily_session_number = dailySessionNumber.value();
  record.install_version = installVersion;
  record.session_playtime = engine::JsonNumber(sessionPlaytime.value());
  record.total_playtime = engine::JsonNumber(totalPlaytime.value());
  record.settings = PlixSettings::serializableSettings;
  record.event_name = name;
}

// Reads the live counters and level number, so callers have to change the counters first and
// correct the level number afterwards.
void PlixData::InitLevelEvent(LevelEventData& record, std::string_view name) const {
  InitEvent(record, name);
  record.levelName = gameData->levelCurrentScene.value().sceneName;
  // The loop count is 0 while there is no level list.
  record.loop_number = gameData->levels ? gameData->levels->loopCount : 0;
  record.total_level_number = gameData->levelNumber.value();
  record.current_level_attempts = currentLevelAttempts.value();
  record.session_attempts = sessionLevelAttempts.value();
  record.daily_attempts = dailyLevelAttempts.value();
  record.level_attempts = levelAttempts.value();
}

LevelAttemptEndEventData PlixData::AttemptEnd(std::string_view name) const {
  LevelAttemptEndEventData record;
  InitLevelEvent(record, name);
  record.duration = engine::JsonNumber(gameData->levelDuration.value());
  return record;
}

Routine PlixData::SendWhenQuiet() {
  // Records restored from the last run also wait out the full cooldown, counted from here.
  _lastEventRegistered = engine().time().real();
  while (true) {
    // Goes on when no upload is under way, something is buffered and more than
    // `eventSendingCooldown` real seconds have passed since the last save. A new record within
    // that time starts the wait again.
    co_await Until([this] {
      return !_isSending && !events.buffer().empty() &&
             engine().time().real() - _lastEventRegistered > eventSendingCooldown;
    });
    SendEvents();
  }
}

void PlixData::OnUploadStarted() {
  _isSending = true;
  // Records added during the upload land behind these, so a count from the front is enough to tell
  // which ones were sent.
  _eventCount = static_cast<int>(events.buffer().size());
}

void PlixData::OnUploadEnded(const engine::HttpResponse& response) {
  _isSending = false;
  // Takes the count and clears it whatever the outcome, so that AddEvent stops adjusting it.
  const int sent = std::exchange(_eventCount, 0);
  // After an error nothing is removed, and the records stay buffered for another try.
  if (response.error) return LogError("Events sending error " + *response.error);
  // With 5 sent and 2 added meanwhile, the 2 remain; the save then brings the stored copy into
  // line.
  events.RemoveOldest(sent);
  SaveBuffer();
}

}  // namespace vaultrix
