#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// One screen of the interface, named as its object, which also has a `Canvas` and a
/// `CanvasGroup`. It starts hidden. Hiding switches the canvas off and leaves the objects active,
/// so their components go on following the game.
class View final : public Component {
 public:
  static void Describe(Type<View>& type);

  /// True from `Show` to `Hide`, whatever the fades are doing.
  bool shown() const { return shown_; }
  /// Switches the canvas on, also if something else switched it off, and fades in. Its buttons can
  /// be used once it is fully there.
  void Show();
  /// Takes no more touches from this moment, and fades out.
  void Hide();

  float showDelay = 0;  ///< Seconds before it begins to appear.
  float showDuration = 0;
  float hideDuration = 0;
  /// Created with the scene, and from the first frame on active only while the view can be seen:
  /// the place for animations and for what must be enabled anew at each showing.
  std::vector<Ref<SceneObject>> whileVisible;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Routine Appear();
  Routine Disappear();
  Routine FadeTo(float alpha, float duration);
  void SetVisible(bool visible);

  bool shown_ = false;
  RoutineHandle change_;
};

}  // namespace engine
