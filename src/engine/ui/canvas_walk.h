#pragma once

// The one walk over a canvas that drawing, touching and inspecting share, so that they agree.

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

/// A rectangle on a canvas, with what the groups and clips above it do to it.
struct Placed {
  const SceneObject& object() const { return rect->object(); }

  const Rect* rect = nullptr;
  float alpha = 1;
  bool blocksPointer = true;
  Area clip;  ///< In screen pixels; the whole screen where nothing clips.
};

/// Visits the rectangles that can be seen, the hindmost first. Those that are inactive, scaled to
/// nothing or in a group that has faded out are left out with everything below them.
void WalkCanvas(const Canvas& canvas, const std::function<void(const Placed&)>& visit);

/// It has a plain, opaque image that covers the whole of a screen canvas.
bool HidesAllBehind(const Placed& placed);

/// The upright area, in world x and y, around a rectangle however it is turned.
Area WorldArea(const Rect& rect);

/// The object's first running component of that class, or null.
template <class T>
const T* Running(const SceneObject& object) {
  const T* component = object.Find<T>();
  return component != nullptr && component->running() ? component : nullptr;
}

}  // namespace engine
