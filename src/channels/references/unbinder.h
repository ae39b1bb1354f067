#pragma once

#include <vector>

#include "channels/references/reference.h"
#include "engine/scene/component.h"

namespace TavikData {

/// Switches references off when its object is destroyed. It is added at run time, one per object.
class TavikRefUnbinder final : public engine::Component {
 public:
  /// Lists `reference` with the unbinder of `object`; `enableNow` also switches it on.
  static void UnbindOnDestroy(TavikRefBase& reference, engine::SceneObject& object, bool enableNow);

 private:
  void OnDestroy() override;

  std::vector<Ref<TavikRefBase>> _refs;
};

}  // namespace TavikData
