/*
 * Fades canvas groups that hold hints: one follows a bound flag, the other runs a coroutine that
 * waits for play, fades in, and fades out once the player's stack is large enough.
 */
#include "presentation/interface/widgets/hints.h"

#include "engine/tween/tween.h"
#include "flow/runner.h"
#include "presentation/interface/common.h"

namespace vaultrix {
namespace {

/// A player who holds more trampolines than this has understood.
constexpr int kBeginnersStack = 4;

}  // namespace

void UITutorial::Describe(engine::Type<UITutorial>& type) {
  type.Base<PlixBehavior>().Field("BoolListener", &UITutorial::BoolListener);
}

void UITutorial::OnFirstFrame() {
  _group = object().Require<engine::CanvasGroup>();
  BoolListener.BindListener(
      {this, [this](bool show) { FadeGroup(*_group, show ? 1 : 0).Unscaled(); }});
}

Routine UIPickUpTrampolines::Teach() {
  _group = object().Require<engine::CanvasGroup>();
  co_await Until([this] { return gameData->gameState.value() == GameState::Playing; });
  FadeGroup(*_group, 1).Unscaled();
  // The runner is fetched again on each check because it can be null. With 4 trampolines the hint
  // stays, with 5 it goes.
  co_await Until([this] {
    const Runner* player = gameData->playerRunner();
    return player != nullptr && player->trampolineCount() > kBeginnersStack;
  });
  FadeGroup(*_group, 0).Unscaled();
}

}  // namespace vaultrix
