/*
 * Enabling throws unless `isValid` holds; then, where `bindEvents` allows it, the references'
 * callback lists are switched on, and disabling switches them off.
 */
#include "channels/components/channel_components.h"

namespace TavikData {

void TavikComponentBase::OnEnable() {
  if (!isValid()) {
    throw engine::MissingReference(
        fmt::format("{}=>{}  is missing a Tavik object reference", name(), typeName()));
  }
  if (bindEvents()) EnableEditorEvents(true);
}

void TavikComponentBase::OnDisable() {
  if (bindEvents()) EnableEditorEvents(false);
}

}  // namespace TavikData
