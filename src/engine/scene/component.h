#pragma once

#include <string>
#include <string_view>

#include "engine/content/type.h"
#include "engine/core/relay.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Engine;
class RegisteredType;
class SceneObject;
class Transform;
struct Contact;

/// A piece of behaviour or data on a scene object. Its constructor only sets defaults: the fields
/// are filled and `object()` works from `OnCreate` on. An exception out of one of its calls is
/// logged with the object's name, and the frame goes on.
class Component : public Owner {
 public:
  static void Describe(Type<Component>& type);

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  /// The name of its object.
  const std::string& name() const;
  /// The name under which its class is registered.
  const std::string& typeName() const;
  /// Unique within the run, and the same in every run that plays out the same.
  int instanceId() const { return instanceId_; }

  /// The component's own switch. Every component has the content field "enabled" and the action
  /// "SetEnabled" for it.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Between its `OnEnable` and its `OnDisable`: switched on, on an active object.
  bool running() const { return running_; }

  /// Runs `routine` up to its first wait now and the rest later. It ends when this component is
  /// destroyed or its object deactivated; on an inactive object it doesn't start.
  RoutineHandle Start(Routine routine);

  /// These log with the object's name as the context.
  void LogInfo(std::string_view text, std::string_view tag = {}) const;
  void LogWarning(std::string_view text, std::string_view tag = {}) const;
  void LogError(std::string_view text, std::string_view tag = {}) const;

 protected:
  /// Once, when its object is first active, even if the component is switched off.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Only after an `OnCreate`, and after `OnDisable`.
  virtual void OnDestroy() {}
  /// Once, before its first `OnFrame` or `OnPhysicsStep`.
  virtual void OnFirstFrame() {}
  /// The application gained or lost the player's attention.
  virtual void OnFocus(bool /*focused*/) {}
  /// A solid contact began.
  virtual void OnContact(const Contact& /*contact*/) {}
  /// An overlap began in which `other` or a collider of this object is a trigger.
  virtual void OnTrigger(Collider& /*other*/) {}

  // For caches, on an object that is `Watch`ed. They come in the middle of the change: only take
  // note of it.
  /// The world placement changed, for the first time since it was last read.
  virtual void OnMoved() {}
  /// The object got another layer or other ancestors.
  virtual void OnRearranged() {}

 private:
  friend class ComponentCalls;
  friend class SceneObject;
  friend class SceneBuilder;

  enum class Life : unsigned char { New, Creating, Created, Ended };

  // A component that doesn't override these drops out of their lists at the first call.
  virtual void OnFrame() { hasFrameCall_ = false; }
  virtual void OnPhysicsStep() { hasStepCall_ = false; }

  /// Makes the creation, enable and disable calls that its state now asks for.
  void Refresh();
  void End();
  template <class... Parameters, class... Args>
  void Call(void (Component::*hook)(Parameters...), Args&&... args);
  void Report(const std::exception& error) const;

  SceneObject* object_ = nullptr;
  const RegisteredType* type_ = nullptr;
  int instanceId_ = 0;
  Life life_ = Life::New;
  bool enabled_ = true;
  bool running_ = false;
  bool listed_ = false;  ///< Waits for its first frame, or is in the frame and step lists.
  bool hasFrameCall_ = true;
  bool hasStepCall_ = true;
};

template <class... Parameters, class... Args>
void Component::Call(void (Component::*hook)(Parameters...), Args&&... args) {
  try {
    (this->*hook)(args...);
  } catch (const std::exception& error) {
    Report(error);
  }
}

}  // namespace engine
