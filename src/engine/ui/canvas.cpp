/*
 * Lists each canvas with the interface from creation to destruction, and fits screen canvases to
 * the screen by sizing, scaling and placing them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("space", &Canvas::space)
      .Field("order", &Canvas::order)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("range", &Canvas::range);
}

void Canvas::OnCreate() {
  engine().ui().canvases_.emplace_back(this);
  FitTo(engine().screenSize());
}

void Canvas::OnDestroy() { std::erase(engine().ui().canvases_, Ref<Canvas>(this)); }

void Canvas::FitTo(Vector2 screenSize) {
  // The smaller ratio lets the whole reference size fit. A 1080x2400 screen with 540x960 gives
  // min(2, 2.5) = 2, so the canvas becomes 540x1200 units.
  const float scale = std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
  // Written as a negation so that not-a-number is turned away too.
  if (space != CanvasSpace::Screen || !(scale > 0)) return;
  Rect& rect = object().Require<Rect>();
  rect.setSize(screenSize / scale);
  transform().setLocalScale(Vector3(scale));
  // Puts the lower left corner at the world's origin. It reads the area, so the size must be set
  // first.
  transform().setPosition({-rect.area().min * scale, 0});
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace engine
