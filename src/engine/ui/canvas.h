#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class CanvasSpace { Screen, World };
constexpr auto MemberNames(CanvasSpace) { return std::array{"Screen", "World"}; }

/// The root of a piece of interface; its object also has a `Rect`. While it is switched off,
/// nothing on it is drawn or touched, and its objects stay active.
///
/// A screen canvas covers the screen and places itself so that world positions on it are screen
/// pixels. A world canvas stands where its transform does, reads from its −z side and takes no
/// touches.
class Canvas final : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  CanvasSpace space = CanvasSpace::Screen;
  int order = 0;  ///< Screen canvases of a higher order lie on top.
  /// The units that a screen canvas shows at least. A screen of another shape adds to one axis.
  Vector2 referenceSize{540, 960};
  float range = 120;  ///< A world canvas fades out towards this distance from the camera.

 private:
  friend class Interface;

  void OnCreate() override;
  void OnDestroy() override;

  void FitTo(Vector2 screenSize);
};

/// Fades and switches everything on its object and below it together. Groups nest.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;   ///< Off: its buttons can't be used.
  bool blocksPointer = true;  ///< Off: touches pass through to what lies behind.
};

}  // namespace engine
