#pragma once

#include "engine/content/callbacks.h"
#include "engine/scene/component.h"

namespace vaultrix {

/// Makes the calls that content gives it, once, after everything in its scene has been created.
class FirstFrameCalls final : public engine::Component {
 public:
  static void Describe(engine::Type<FirstFrameCalls>& type) {
    type.Field("calls", &FirstFrameCalls::calls);
  }

  engine::Callbacks<> calls;

 private:
  void OnFirstFrame() override { calls.Invoke(); }
};

}  // namespace vaultrix
