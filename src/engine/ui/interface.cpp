/*
 * Turns touches into pointer events and hands named messages to the navigation. `Update` refits
 * the canvases before it reads touches, so that hits are tested against the current layout. It
 * then follows one finger: `Press` picks the object, `Drag` notes when the finger leaves it, and
 * `Release` ends the press. `pressed_` ties these together: `Drag` and `Release` need it set, and
 * while it is, other fingers are ignored.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphics.h"
#include "engine/ui/navigation.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
namespace {

// The point is tested against the clip area as it is, but against the rectangle in the object's
// own space, so a turned object is hit by its true shape. One running component that handles the
// pointer, or an image that blocks it, is then enough.
bool Catches(const Placed& placed, Vector2 point) {
  if (!placed.blocksPointer || !placed.clip.Contains(point)) return false;
  const SceneObject& object = placed.object();
  if (!placed.rect->area().Contains(object.transform().ToLocalPoint({point, 0}))) return false;
  return std::ranges::any_of(object.components(), [](const auto& component) {
    const auto* image = dynamic_cast<const Image*>(component.get());
    const bool handles = dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
    return component->running() && (handles || (image != nullptr && image->blocksPointer));
  });
}

void Tell(SceneObject& object, void (PointerHandler::*event)()) {
  for (Component* component : object.FindAll<Component>()) {
    auto* handler = dynamic_cast<PointerHandler*>(component);
    // Asked just before each call, so a handler that an earlier one has stopped hears nothing.
    if (handler == nullptr || !component->running()) continue;
    object.engine().log().Guard(object.name(), [&] { (handler->*event)(); });
  }
}

}  // namespace

void Interface::SendGameEvent(const std::string& name) {
  // Without a navigation the message is dropped, not kept for later.
  if (Navigation* graph = navigation()) graph->Submit({Navigation::Request::Kind::GameEvent, name});
}

void Interface::SendButtonMessage(const std::string& name) {
  if (Navigation* graph = navigation()) {
    graph->Submit({Navigation::Request::Kind::ButtonMessage, name});
  }
}

// The search serves components that are created ahead of the navigation in its own scene.
Navigation* Interface::navigation() const {
  return navigation_ ? navigation_.get() : engine_.scenes().FindFirst<Navigation>();
}

Wait Interface::After(float seconds) const {
  return ignoreTimeScale_ ? RealSeconds(seconds) : Seconds(seconds);
}

float Interface::delta() const {
  return ignoreTimeScale_ ? engine_.time().unscaledDelta() : engine_.time().delta();
}

std::vector<const Canvas*> Interface::Canvases(CanvasSpace space) const {
  std::vector<const Canvas*> found;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas->running() && canvas->space == space) found.push_back(canvas.get());
  }
  // Stable, so canvases of equal order stay oldest first and the newest of them lies in front.
  std::ranges::stable_sort(found, {}, &Canvas::order);
  return found;
}

SceneObject* Interface::ObjectAt(Vector2 point) const {
  SceneObject* topmost = nullptr;
  for (const Canvas* canvas : Canvases(CanvasSpace::Screen)) {
    WalkCanvas(*canvas, [&](const Placed& placed) {
      // Later objects lie on top, so each hit replaces the one before and the walk must run to its
      // end.
      if (Catches(placed, point)) topmost = &placed.rect->object();
    });
  }
  return topmost;
}

void Interface::Update() {
  // The remembered size starts at zero, so the first real size fits all canvases that exist by
  // then.
  if (const Vector2 size = engine_.screenSize(); size != screenSize_) {
    screenSize_ = size;
    for (const Ref<Canvas>& canvas : canvases_) {
      engine_.log().Guard(canvas->name(), [&] { canvas->FitTo(size); });
    }
  }
  for (const Touch& touch : engine_.input().touches()) {
    // A finger that lands on nothing leaves `pressed_` null, so the next touch that begins gets
    // its own try.
    if (!pressed_ && touch.phase == TouchPhase::Began) {
      finger_ = touch.finger;
      Press(touch.position);
    } else if (pressed_ && touch.finger == finger_) {
      if (touch.phase == TouchPhase::Moved) Drag(touch.position);
      if (touch.over()) Release(touch.position, touch.phase == TouchPhase::Cancelled);
    }
  }
}

void Interface::Press(Vector2 point) {
  pressed_ = ObjectAt(point);
  left_ = false;
  if (pressed_) Tell(*pressed_, &PointerHandler::OnPointerDown);
}

void Interface::Drag(Vector2 point) {
  // Only the step from on to off is told. A finger that goes off, stays off, returns and goes off
  // again causes two leave events; its return causes none.
  const bool wasOff = std::exchange(left_, ObjectAt(point) != pressed_.get());
  if (left_ && !wasOff) Tell(*pressed_, &PointerHandler::OnPointerLeave);
}

void Interface::Release(Vector2 point, bool cancelled) {
  // Cleared before any handler runs, so a `CancelPress` from inside one finds nothing to release a
  // second time.
  SceneObject& object = *std::exchange(pressed_, nullptr);
  // Decided before `OnPointerUp`, whose handlers may move or hide things. A finger that left and
  // came back still clicks.
  const bool clicked = !cancelled && ObjectAt(point) == &object;
  Tell(object, &PointerHandler::OnPointerUp);
  if (clicked) Tell(object, &PointerHandler::OnPointerClick);
}

void Interface::CancelPress() {
  // The point doesn't matter, as a cancelled release never looks at it. The object still gets its
  // `OnPointerUp`.
  if (pressed_) Release(Vector2(0), /*cancelled=*/true);
}

}  // namespace engine
