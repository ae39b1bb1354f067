/*
 * Gathers references in a component on a scene object and switches them off when it is destroyed.
 * The component is created on first use, and later calls for the same object add to its list.
 */
#include "channels/references/unbinder.h"

#include "engine/scene/scene_object.h"

namespace TavikData {

void TavikRefUnbinder::UnbindOnDestroy(TavikRefBase& reference, engine::SceneObject& object,
                                       bool enableNow) {
  auto* unbinder = object.Find<TavikRefUnbinder>();
  if (unbinder == nullptr) unbinder = &object.Add<TavikRefUnbinder>();
  unbinder->_refs.emplace_back(reference);
  if (enableNow) reference.setEditorEventOnReceive(true);
}

void TavikRefUnbinder::OnDestroy() {
  for (const Ref<TavikRefBase>& reference : _refs) {
    // An entry may be empty by now, so each is tested before use.
    if (reference) reference->setEditorEventOnReceive(false);
  }
}

}  // namespace TavikData
