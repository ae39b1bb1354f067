/*
 * Keeps where a reference was loaded, for error texts and clean-up, and switches its callback list
 * on and off. Subclasses supply the binding through `BindEditorEvent`.
 */
#include "channels/references/reference.h"

#include "channels/references/unbinder.h"

namespace TavikData {

void TavikRefBase::Describe(Type<TavikRefBase>& type) {
  type.Field("_autoListen", &TavikRefBase::_autoListen);
}

void TavikRefBase::AfterLoad(const engine::Loaded& loaded) {
  _owner = loaded.owner;
  _propertyPath = loaded.field;
}

void TavikRefBase::setEditorEventOnReceive(bool receive) {
  if (receive == _editorEventEnabled) return;
  _editorEventEnabled = receive;
  // Binding waits for the first switch-on. Switching off only disables the binding, so a later
  // switch-on enables the same one again.
  if (receive && !_editorEventBinding) _editorEventBinding = BindEditorEvent();
  // There was nothing to bind to, so there is nothing to enable either.
  if (!_editorEventBinding) return;
  _editorEventBinding.Enable(receive);
  if (!receive) _autoListen = false;
}

void TavikRefBase::UnbindOnDestroy(bool enableNow) {
  if (_owner) {
    TavikRefUnbinder::UnbindOnDestroy(*this, _owner->object(), enableNow);
  } else if (enableNow) {
    // An asset's reference lasts as long as the channel does.
    setEditorEventOnReceive(true);
  }
}

void TavikRefBase::ThrowMissingAsset() const {
  // An asset's reference has no owner, so the text then names the field alone.
  const std::string holder =
      _owner ? fmt::format(" of {}=>{}", _owner->name(), _owner->typeName()) : "";
  throw engine::MissingReference(
      fmt::format("The channel reference \"{}\"{} has no asset", _propertyPath, holder));
}

void TavikRefMultiableBase::Describe(Type<TavikRefMultiableBase>& type) {
  type.Base<TavikRefBase>().Field("_multiIndex", &TavikRefMultiableBase::_multiIndex);
}

}  // namespace TavikData
