/*
 * Flies the crown to the head of whichever runner has progressed further. Level start shows it if
 * both runners exist, and the main menu hides it. A change of head clears _hasReached, which
 * selects the slow smoothing for the flight and the quick one after arrival, while _velocity
 * carries the motion from frame to frame.
 */
#include "race/opponents/crown_behavior.h"

#include "race/runners/bot_behavior.h"

namespace vaultrix {
namespace {

constexpr float kAboveHead = 0.06f;  ///< Along the head's own up axis.

}  // namespace

void CrownBehavior::Describe(engine::Type<CrownBehavior>& type) {
  type.Base<PlixBehavior>()
      .Field("fixSmoothTime", &CrownBehavior::fixSmoothTime)
      .Field("moveSmoothTime", &CrownBehavior::moveSmoothTime)
      .Field("headPositionOffset", &CrownBehavior::headPositionOffset)
      .Field("distanceThreshold", &CrownBehavior::distanceThreshold);
}

void CrownBehavior::OnCreate() {
  gameData->onMainMenu.BindListener({this, &CrownBehavior::OnMainMenu});
  gameData->onLevelStart.BindListener({this, &CrownBehavior::OnLevelStart});
}

void CrownBehavior::OnMainMenu() { object().setActive(false); }

void CrownBehavior::OnLevelStart() {
  if (gameData->bot && gameData->player) object().setActive(true);
}

Ref<Transform> CrownBehavior::LeaderHead() const {
  const GameData& game = *gameData;
  if (!game.bot || !game.player) return nullptr;
  // A tie goes to the player.
  const bool playerLeads = game.levelProgression.value() >= game.botLevelProgression.value();
  return playerLeads ? game.player->head : game.bot->head;
}

void CrownBehavior::OnFrame() {
  const Ref<Transform> head = LeaderHead();
  if (!head) return;
  if (head != _head) _hasReached = false;
  _head = head;

  const Vector3 position = transform().position();
  // The lift tilts with the head, while headPositionOffset stays in world axes.
  const Vector3 target = head->position() + head->up() * kAboveHead + headPositionOffset;
  // Stays set until the leader changes, so a sudden move of the head doesn't bring the slow
  // smoothing back.
  if (glm::distance(position, target) < distanceThreshold) _hasReached = true;
  transform().setPosition(engine::SmoothTowards(position, target, _velocity,
                                                _hasReached ? fixSmoothTime : moveSmoothTime,
                                                engine().time().delta()));
}

}  // namespace vaultrix
