/*
 * Answers what is on show by walking the same canvases as the pointer does, from back to front.
 * Buttons are tested with `Interface::ObjectAt`, so a result agrees with where a real touch would
 * land. Texts are gathered in walking order and dropped again when something in front hides them.
 * Nothing is kept between calls.
 */
#include "engine/ui/inspection.h"

#include <optional>

#include "engine/engine.h"
#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/interface.h"
#include "engine/ui/view.h"

namespace engine {
namespace {

/// Where a button is tried, in fractions of its width and height: the middle first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// The button is cut to its clip area first, so the probes spread over the part that shows. For one
// that shows from (0, 0) to (200, 100), the first try is (100, 50) and the second (100, 25). After
// 25 misses it counts as covered.
std::optional<Vector2> PointThatReaches(const Interface& ui, const Placed& placed) {
  const Area area = WorldArea(*placed.rect).Within(placed.clip);
  for (const float x : kProbes) {
    for (const float y : kProbes) {
      if (ui.ObjectAt(area.At({x, y})) == &placed.object()) return area.At({x, y});
    }
  }
  return std::nullopt;
}

bool InSight(const Canvas& canvas, const Placed& placed) {
  if (canvas.space == CanvasSpace::Screen) {
    // Grown by one because a label may have a rectangle without width and still show its text;
    // ungrown, that would count as empty.
    return !WorldArea(*placed.rect).Grown(1).Within(placed.clip).empty();
  }
  const Camera* camera = canvas.engine().picture().mainCamera();
  if (camera == nullptr) return false;
  // In the world only the object's position is tested, not its extent: it must lie in front of the
  // camera, nearer than the canvas's range and inside the clip area.
  const Vector3 point = camera->WorldToScreen(placed.rect->transform().position());
  return point.z > 0 && point.z < canvas.range && placed.clip.Contains(point);
}

}  // namespace

std::string CurrentView(Engine& engine) {
  const Canvas* topmost = nullptr;
  for (const Ref<Canvas>& canvas : engine.ui().allCanvases()) {
    const auto* view = Running<View>(canvas->object());
    if (view == nullptr || !view->shown()) continue;
    // Among equal orders the later canvas wins, as it lies in front: with orders 3, 5, 5 it is the
    // third.
    if (topmost == nullptr || canvas->order >= topmost->order) topmost = canvas.get();
  }
  return topmost != nullptr ? topmost->name() : std::string();
}

std::vector<ReachableButton> ReachableButtons(Engine& engine) {
  std::vector<ReachableButton> buttons;
  for (const Canvas* canvas : engine.ui().Canvases(CanvasSpace::Screen)) {
    WalkCanvas(*canvas, [&](const Placed& placed) {
      const auto* button = placed.object().Find<Button>();
      if (button == nullptr || !button->usable()) return;
      if (const auto point = PointThatReaches(engine.ui(), placed)) {
        buttons.push_back({button->name(), *point});
      }
    });
  }
  return buttons;
}

std::vector<std::string> VisibleTexts(Engine& engine) {
  std::vector<std::string> texts;
  for (const CanvasSpace space : {CanvasSpace::World, CanvasSpace::Screen}) {
    for (const Canvas* canvas : engine.ui().Canvases(space)) {
      WalkCanvas(*canvas, [&](const Placed& placed) {
        // Drops everything gathered so far, the texts of the world included. The label on this
        // same object is looked at afterwards, so it can still be added.
        if (space == CanvasSpace::Screen && HidesAllBehind(placed)) texts.clear();
        const auto* label = Running<Label>(placed.object());
        if (label == nullptr || label->text().empty() || label->color.a <= 0) return;
        if (InSight(*canvas, placed)) texts.push_back(label->PlainText());
      });
    }
  }
  return texts;
}

}  // namespace engine
