/*
 * Drives the start-up screen as one routine: load the main scene, follow the level load that the
 * LevelManager runs, fill the bar, fade out, then unload its own scene and dispatch onGameStart.
 * The splash only watches currentLevelLoading and never starts a level itself. Each stage reports
 * to UpdateBar, which replaces the running tween.
 */
#include "flow/levels/splash.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "flow/levels/level_list.h"
#include "flow/levels/level_manager.h"

namespace vaultrix {
namespace {

constexpr float kHalfBar = 0.5f;  ///< The main scene fills the first half, the level the second.
constexpr float kNearlyLoaded = 0.9f;
constexpr float kFollowSeconds = 0.5f;
constexpr float kLevelLoadHeadStart = 0.2f;
constexpr float kFillSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void Splash::Describe(engine::Type<Splash>& type) {
  type.Base<PlixBehavior>()
      .Field("progressBar", &Splash::progressBar)
      .Field("progressBackground", &Splash::progressBackground)
      .Field("_minimumWidth", &Splash::_minimumWidth);
}

void Splash::OnFirstFrame() {
  _canvasGroup = object().Require<engine::CanvasGroup>();
  Start(Load());
}

Routine Splash::Load() {
  UpdateBar(0, 0);
  co_await LoadMainScene();
  co_await FollowLevelLoad();
  UpdateBar(1, kFillSeconds);
  co_await Seconds(kFillSeconds);

  engine::TweenAlpha(*_canvasGroup, 0, kFadeSeconds);
  // Input is released as the fade begins, so the fading splash does not hold back pointer events.
  _canvasGroup->interactable = false;
  _canvasGroup->blocksPointer = false;
  co_await Seconds(kFadeSeconds);

  // The unload is started but not awaited, so onGameStart goes out right after it.
  engine().scenes().Unload(*object().scene());
  gameData->onGameStart.Dispatch();
}

Routine Splash::LoadMainScene() {
  const std::string path = gameData->levels->mainScene.scenePath;
  const engine::SceneOperationPtr loading = engine().scenes().Load(path);
  while (!loading->done()) {
    UpdateBar(loading->progress() * kHalfBar, kFollowSeconds);
    co_await EndOfFrame();
  }
  if (Scene* main = engine().scenes().FindByPath(path)) engine().scenes().SetActive(*main);
  co_await EndOfFrame();
}

Routine Splash::FollowLevelLoad() {
  const Ref<LevelManager> manager = gameData->levelManager();
  if (!manager) co_return;
  // Gives the manager time to start its load. If it has not, the operation is null and the loop is
  // skipped.
  co_await Seconds(kLevelLoadHeadStart);

  const engine::SceneOperationPtr loading = manager->currentLevelLoading;
  while (loading && !loading->done()) {
    UpdateBar(kHalfBar + loading->progress() * kHalfBar, kFollowSeconds);
    co_await EndOfFrame();
    if (loading->progress() >= kNearlyLoaded) break;
  }
}

void Splash::UpdateBar(float progress, float duration) {
  _loadingProgress = progress;
  const engine::Rect& full = progressBackground->rect();
  // The bar never gets narrower than the minimum: with a full width of 400, progress 0.01 gives 4,
  // so 5 is used by default.
  const Vector2 size{std::max(_minimumWidth, full.width() * _loadingProgress), full.height()};

  // Calls come every frame while a tween lasts half a second, so the earlier one must stop or
  // several would set the size at once.
  barTween_.Stop();
  barTween_ = engine::TweenSize(progressBar->rect(), size, duration);
}

}  // namespace vaultrix
