#pragma once

#include <string>
#include <string_view>

#include "flow/data/event_data.h"
#include "flow/data/events.h"
#include "flow/plix_behavior.h"

namespace engine {
struct HttpResponse;
}

namespace vaultrix {

/// The data service. It keeps the install's identity, counts sessions, days, attempts and play
/// time, buffers a record of each level start, level end and pause, and fetches the remote
/// settings. It outlives every scene, so it needs an object of its own.
class PlixData final : public PlixBehavior {
 public:
  static void Describe(engine::Type<PlixData>& type);

  /// The path of the record upload on the data server, for when there is one.
  static constexpr std::string_view UriString = "/events";
  /// Where the settings keep the timestamp of the first run.
  static constexpr std::string_view kInstallDateKey = "install_date";

  /// Buffers the JSON text of a record.
  void AddEvent(std::string text);

  /// A send step calls these as its request leaves with all that is buffered, and as it ends.
  void OnUploadStarted();
  void OnUploadEnded(const engine::HttpResponse& response);

  std::string installDate;  ///< A timestamp.
  std::string installVersion;
  std::string anonymousId;
  Events events;

  TavikData::FloatWriter totalPlaytime;  ///< Seconds since the install.
  TavikData::FloatWriter sessionPlaytime;
  TavikData::IntWriter dailySessionNumber;
  TavikData::IntWriter sessionNumber;
  TavikData::IntWriter currentLevelAttempts;  ///< Level starts since the last completion.
  TavikData::IntWriter sessionLevelAttempts;
  TavikData::IntWriter dailyLevelAttempts;
  TavikData::IntWriter levelAttempts;
  TavikData::IntWriter dayNumber;  ///< Whole days from the install to the start of this run.

  /// Real seconds without a new record before the buffer is ready to be sent.
  float eventSendingCooldown = 5;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;

  void LoadBuffer();
  void SaveBuffer();
  void LoadInstall();
  void CheckDay();
  void NewDay();

  void OnLevelStart();
  void OnLevelComplete();
  void OnLevelFail();
  void LeaveGame();
  void ResumeGame() {}

  std::string Now() const;
  void InitEvent(EventData& record, std::string_view name) const;
  void InitLevelEvent(LevelEventData& record, std::string_view name) const;
  LevelAttemptEndEventData AttemptEnd(std::string_view name) const;

  Routine SendWhenQuiet();
  /// The data server takes no records yet, so they stay in the buffer.
  void SendEvents() {}

  double _lastEventRegistered = 0;  ///< Real time of the last save of the buffer.
  int _eventCount = 0;              ///< How many of the oldest records are being uploaded.
  bool _isSending = false;
};

}  // namespace vaultrix
