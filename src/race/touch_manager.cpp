/*
 * Turns the first touch, or in the editor the mouse, into values and events on gameData once a
 * frame. OnFrame leads through GetInput to AppMove or EditorMove, which share the same setters.
 * Positions go out both in pixels and as fractions of the screen, and the fractions depend on the
 * size that OnFirstFrame stores. Values are written before the began and moved events, but cleared
 * after the ended one, so listeners can read the touch in each case.
 */
#include "race/touch_manager.h"

#include <glm/common.hpp>

#include "engine/input/input.h"

namespace vaultrix {
namespace {

using engine::TouchPhase;

constexpr Vector2 kZero{0};

}  // namespace

void TouchManager::Describe(engine::Type<TouchManager>& type) {
  type.Base<PlixBehavior>()
      .Field("lockCursor", &TouchManager::lockCursor)
      .Field("getInput", &TouchManager::getInput)
      .Action("ResetInitialPosition", &TouchManager::ResetInitialPosition);
}

void TouchManager::OnFirstFrame() { _screenSize = engine().screenSize(); }

void TouchManager::OnFrame() {
  if (getInput) GetInput();
}

void TouchManager::OnDestroy() {
  // The channels belong to gameData and not to this object, so a touch under way must not stay
  // behind in them.
  gameData->touchDown.setValue(false);
  gameData->touchInitialPositionViewport.setValue(kZero);
  gameData->touchPositionViewport.setValue(kZero);
  SetDeltaPosition(kZero);
}

void TouchManager::GetInput() { engine().inEditor() ? EditorMove() : AppMove(); }

void TouchManager::AppMove() {
  const std::vector<engine::Touch>& touches = engine().input().touches();
  // Without touches the channels keep what the last one left, which after an end is zero.
  if (touches.empty()) return;

  const engine::Touch& touch = touches[0];
  switch (touch.phase) {
    case TouchPhase::Began:
      Begin(touch.position, touch.position, ScreenScale(touch.position));
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      SetPosition(touch.position, ScreenScale(touch.position));
      SetDeltaPosition(ScreenScale(touch.movement));
      if (touch.phase == TouchPhase::Moved) gameData->onTouchMoved.Dispatch();
      break;
    case TouchPhase::Ended:
      // Listeners still find the touch's start and last position here, because ClearTouch comes
      // after the event.
      gameData->onTouchEnded.Dispatch();
      ClearTouch();
      SetDeltaPosition(kZero);
      break;
    case TouchPhase::Cancelled:
      break;
  }
  // A second finger that lifts raises the event too, but leaves the channels to the first.
  if (touches.size() > 1 && touches[1].phase == TouchPhase::Ended) {
    gameData->onTouchEnded.Dispatch();
  }
}

void TouchManager::EditorMove() {
  const engine::Mouse& mouse = engine().input().mouse();
  const Vector2 screen = LockCursorScreen(mouse.position);
  const Vector2 viewport = LockCursorViewport(ScreenScale(mouse.position));

  // Release is handled before press, so if both fall in one frame the old touch ends before the
  // new one begins.
  if (mouse.released) {
    gameData->onTouchEnded.Dispatch();
    _lastPositionViewport = kZero;
    SetDeltaPosition(kZero);
    ClearTouch();
  }
  if (mouse.held) {
    SetPosition(screen, viewport);
    // Moving from 0.40 to 0.45 of the screen's width gives 0.05, the same unit that AppMove
    // publishes.
    const Vector2 movement = viewport - _lastPositionViewport;
    SetDeltaPosition(movement);
    if (!engine::NearlyEqual(movement, kZero)) gameData->onTouchMoved.Dispatch();
    _lastPositionViewport = viewport;
  }
  if (mouse.pressed) {
    _lastPositionViewport = viewport;
    Begin(mouse.position, screen, viewport);
  }
}

void TouchManager::Begin(Vector2 initial, Vector2 screen, Vector2 viewport) {
  GameData& game = *gameData;
  game.touchInitialPositionScreen.setValue(initial);
  game.touchPositionScreen.setValue(screen);
  game.touchInitialPositionViewport.setValue(ScreenScale(initial));
  game.touchPositionViewport.setValue(viewport);
  // Positions are in place before touchDown and the event tell others to look at them.
  game.touchDown.setValue(true);
  game.onTouchBegan.Dispatch();
}

void TouchManager::SetPosition(Vector2 screen, Vector2 viewport) {
  gameData->touchPositionScreen.setValue(screen);
  gameData->touchPositionViewport.setValue(viewport);
}

void TouchManager::SetInitialPosition(Vector2 screen) {
  gameData->touchInitialPositionScreen.setValue(screen);
  gameData->touchInitialPositionViewport.setValue(ScreenScale(screen));
}

void TouchManager::SetDeltaPosition(Vector2 delta) { gameData->touchDeltaPosition.setValue(delta); }

// The delta isn't cleared here, so callers that end a touch reset it themselves.
void TouchManager::ClearTouch() {
  GameData& game = *gameData;
  game.touchDown.setValue(false);
  for (auto* position : {&game.touchInitialPositionScreen, &game.touchPositionScreen,
                         &game.touchInitialPositionViewport, &game.touchPositionViewport}) {
    position->setValue(kZero);
  }
}

void TouchManager::ResetInitialPosition() {
  const engine::Input& input = engine().input();
  if (engine().inEditor()) {
    // A mouse has a position even when no button is held, so touchDown tells whether there is a
    // touch to restart.
    if (gameData->touchDown.value()) SetInitialPosition(input.mouse().position);
  } else if (!input.touches().empty()) {
    SetInitialPosition(input.touches().front().position);
  }
}

Vector2 TouchManager::LockCursorScreen(Vector2 pixels) const {
  // On a screen of 1080 by 1920, (-20, 500) becomes (0, 500).
  return lockCursor ? glm::clamp(pixels, kZero, _screenSize) : pixels;
}

Vector2 TouchManager::LockCursorViewport(Vector2 fractions) const {
  return lockCursor ? glm::clamp(fractions, kZero, Vector2(1)) : fractions;
}

}  // namespace vaultrix
