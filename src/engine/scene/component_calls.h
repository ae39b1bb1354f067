#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;

/// Makes the components' recurring calls, in the order of their first frames.
class ComponentCalls {
 public:
  int NewInstanceId() { return ++lastInstanceId_; }

  /// Takes in a component that has just been enabled.
  void Add(Component& component);

  void RunFirstFrames();
  void RunPhysicsStep();
  void RunFrame();
  static void TellFocus(const std::vector<Component*>& components, bool focused);

 private:
  using List = std::vector<Ref<Component>>;

  static void Run(List& list, void (Component::*hook)(), bool Component::*wanted);

  List waiting_;  ///< For their first frame.
  List stepped_;
  List framed_;
  int lastInstanceId_ = 0;
};

}  // namespace engine
