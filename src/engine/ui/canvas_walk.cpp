/*
 * Visits a canvas depth first, each parent before its children, and passes alpha, pointer blocking
 * and clip down the tree. The helpers below measure a rectangle in world space and tell whether it
 * hides what was visited before it.
 */
#include "engine/ui/canvas_walk.h"

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace engine {
namespace {

// `placed` is taken by value, so what an object changes reaches its descendants but not its
// siblings.
void Walk(const SceneObject& object, Placed placed,
          const std::function<void(const Placed&)>& visit) {
  const Vector3 scale = object.transform().localScale();
  if (!object.active() || scale.x == 0 || scale.y == 0) return;
  if (const auto* group = Running<CanvasGroup>(object)) {
    placed.alpha *= Clamp01(group->alpha);
    placed.blocksPointer = placed.blocksPointer && group->blocksPointer;
    if (placed.alpha == 0) return;
  }
  // Replaces the parent's rectangle even with null. An object without one is not visited, yet its
  // children are.
  placed.rect = object.Find<Rect>();
  if (placed.rect != nullptr) {
    visit(placed);
    if (object.childCount() > 0 && Running<Clip>(object) != nullptr) {
      // Set after the visit, so a clip cuts its children but not its own object.
      placed.clip = placed.clip.Within(WorldArea(*placed.rect));
    }
  }
  for (int i = 0; i < object.childCount(); ++i) Walk(object.child(i), placed, visit);
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(const Placed&)>& visit) {
  Walk(canvas.object(), {.clip = {Vector2(0), canvas.engine().screenSize()}}, visit);
}

bool HidesAllBehind(const Placed& placed) {
  // The half pixel taken off each side keeps rounding from failing an exact fit.
  const Area screen = Area{Vector2(0), placed.object().engine().screenSize()}.Grown(-0.5f);
  if (placed.alpha < 1 || WorldArea(*placed.rect).Within(placed.clip).Within(screen) != screen) {
    return false;
  }
  const auto* image = Running<Image>(placed.object());
  // The rotation counts because WorldArea is only a bounding box, which a turned image does not
  // fill.
  return image != nullptr && !image->picture && !image->material && image->fill >= 1 &&
         image->radius == 0 && image->softness == 0 && image->color.a * image->shade.a >= 1 &&
         NearlyEqual(image->transform().rotation(), kNoRotation);
}

Area WorldArea(const Rect& rect) {
  const Area area = rect.area();
  const Matrix& matrix = rect.transform().matrix();
  const Vector2 centre = matrix * Vector4(area.centre(), 0, 1);
  const Vector2 half = area.size() * 0.5f;
  // Adds up how far each half side reaches along x and y. For 100x20 turned by 90 degrees, the
  // halves 50 and 10 give a reach of (10, 50).
  const Vector2 reach =
      glm::abs(Vector2(matrix[0])) * half.x + glm::abs(Vector2(matrix[1])) * half.y;
  return {centre - reach, centre + reach};
}

}  // namespace engine
