// The ladder's table of the player and the opponents.

#include <fmt/format.h>

#include "engine/picture/texture.h"
#include "engine/services/settings_store.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "presentation/interface/common.h"
#include "presentation/interface/ladder/player_rank.h"
#include "presentation/interface/ladder/rank_panel.h"
#include "race/opponents/flag_list.h"

namespace vaultrix {
namespace {

constexpr std::string_view kNamesKey = "StoredUsernames";
constexpr std::string_view kFlagsKey = "StoredFlags";
constexpr float kSlideDistance = 500;
constexpr float kRowPunch = 0.05f;
constexpr float kRowPunchSeconds = 0.25f;

/// The entries between the commas, with empty ones added to make at least `count`.
std::vector<std::string> SplitEntries(std::string_view text, size_t count) {
  // Begins with one entry, so empty text gives a single empty one, and "a,,b" gives "a", "" and
  // "b". The list is only ever lengthened: entries beyond `count` are kept.
  std::vector<std::string> entries(1);
  for (const char letter : text) {
    if (letter == ',') {
      entries.emplace_back();
    } else {
      entries.back() += letter;
    }
  }
  if (entries.size() < count) entries.resize(count);
  return entries;
}

}  // namespace

void RankPanel::InitPlayerRanks() {
  // Taken before MovePlayerToIndex changes the order, while the first row found is still at the
  // front.
  _player = _playerRanks.front();
  const Ref<SceneObject> container = _player->background->object().parent();
  _playerRanksParent = container->Require<engine::Rect>();
  _player->background->setEnabled(true);
  _player->playerName->setText("You");
  _player->flag->picture = gameData->flags->GetUserFlag();
  for (const Ref<PlayerRank>& row : _playerRanks) {
    // Heights belong to positions, not to rows. They are recorded once, before anything moves, and
    // every later placement looks them up by position.
    _yPositions.push_back(row->background->rect().anchoredPosition().y);
  }
  // The player's row has to be in place first, because names and flags are stored by position and
  // its position is passed over.
  MovePlayerToIndex(playerIndex);
  SetRandomValues(false);
}

void RankPanel::MovePlayerToIndex(int index) {
  if (!_player) return;
  std::erase(_playerRanks, _player);
  // Taking the row out first leaves one fewer, so the highest index inserts at the end. With A, B,
  // C and the player last, index 2 gives A, B, player, C.
  _playerRanks.insert(_playerRanks.begin() + index, _player);
}

void RankPanel::SetPlayerPositionText(PlayerRank& row, int position) {
  row.playerRank->setText(fmt::format("#{}", position + 1));
}

void RankPanel::PlaceRows() {
  for (int position = 0; position < rowCount(); ++position) {
    _playerRanks[position]->background->rect().setAnchoredY(_yPositions[position]);
    SetPlayerPositionText(*_playerRanks[position], position);
  }
}

void RankPanel::SetRandomValues(bool reset) {
  engine::SettingsStore& settings = engine().settings();
  if (reset && settings.Has(kNamesKey)) {
    settings.Delete(kNamesKey);
    settings.Delete(kFlagsKey);
  }
  // Both lists get at least one entry per row, so the loop can index them even when nothing is
  // stored. Empty entries are the ones it fills with random values.
  std::vector<std::string> names = SplitEntries(settings.GetString(kNamesKey), _playerRanks.size());
  std::vector<std::string> flags = SplitEntries(settings.GetString(kFlagsKey), _playerRanks.size());

  for (int position = 0; position < rowCount(); ++position) {
    const Ref<PlayerRank>& row = _playerRanks[position];
    // The player's row keeps its own name and flag, and the entries at its position are saved
    // again as they were read.
    if (row == _player) continue;
    if (names[position].empty()) names[position] = gameData->flags->GetRandomUsername();
    row->playerName->setText(names[position]);
    if (flags[position].empty()) {
      row->flag->picture = gameData->flags->GetRandomFlag();
      // Without a picture the entry stays empty, so the next call draws a flag again.
      if (row->flag->picture) flags[position] = row->flag->picture->name();
    } else {
      row->flag->picture = gameData->flags->GetFlag(flags[position]);
    }
  }
  PlaceRows();
  settings.SetString(kNamesKey, fmt::to_string(fmt::join(names, ",")));
  settings.SetString(kFlagsKey, fmt::to_string(fmt::join(flags, ",")));
}

void RankPanel::ShowPlayerRanks() {
  // A completed division brings a new table instead of moving rows. This has to run while
  // _previousDivisionIndex still holds the division last displayed.
  if (IsDivisionUp()) return SlideInNewTable();
  for (int position = 0; position < rowCount(); ++position) MoveRow(position);
}

void RankPanel::MoveRow(int position) {
  const Ref<PlayerRank> row = _playerRanks[position];
  // Holds the row itself, not just its position, since the list may have been reordered by the
  // time the movement ends.
  const auto arrive = [this, row, position] {
    SetPlayerPositionText(*row, position);
    if (row == _player) Punch(row->background->transform(), kRowPunch, kRowPunchSeconds);
  };
  // Finishes an earlier movement of this row, so that two tweens don't pull it to different
  // heights.
  engine().tweens().Complete(row->background->transform());
  TweenAnchored(row->background->rect(), engine::Axis::Y, _yPositions[position], animationDuration)
      .Delay(animationDelay)
      .OwnedBy(*this)
      .OnComplete(arrive);
}

void RankPanel::SlideInNewTable() {
  // Runs once the old table is out on the left: the container jumps to the right and slides back
  // to 0 with new opponents. No MoveRow runs in this case, so the placing done by SetRandomValues
  // is what puts the player's row at its new height.
  const auto slideIn = [this] {
    _playerRanksParent->setAnchoredX(kSlideDistance);
    TweenAnchored(*_playerRanksParent, engine::Axis::X, 0, animationDuration / 2);
    SetRandomValues(true);
  };
  // With a delay and a duration of 0.5 each, the table waits 1 second, leaves in 0.25 and returns
  // in another 0.25.
  TweenAnchored(*_playerRanksParent, engine::Axis::X, -kSlideDistance, animationDuration / 2)
      .Delay(2 * animationDelay)
      .OwnedBy(*this)
      .OnComplete(slideIn);
}

}  // namespace vaultrix
