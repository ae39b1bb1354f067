/*
 * Decides when and how a variable goes back to its initial value: on enabling, on request, and on
 * a scene change if `_resetOnSceneChange` is set. These all go through `Restore`, which logs and
 * rethrows whatever `OnRestore` throws. `OnRestore` loads a saving variable and otherwise follows
 * `_dataType`.
 */
#include "channels/assets/variable.h"

#include "channels/errors.h"
#include "engine/core/type_name.h"
#include "engine/engine.h"

namespace TavikData {

void TavikVarBase::Describe(Type<TavikVarBase>& type) {
  type.Base<TavikBindableBase>()
      .Field("_resetOnSceneChange", &TavikVarBase::_resetOnSceneChange)
      .Field("_save", &TavikVarBase::_save)
      .Field("_dataType", &TavikVarBase::_dataType)
      .Action("SetToDefault", &TavikVarBase::SetToDefault)
      .Action("Dispatch", &TavikVarBase::Dispatch);
}

void TavikVarBase::Restore() {
  try {
    OnRestore();
  } catch (...) {
    engine().log().Error(
        fmt::format("Automatic reset behaviour for {0} failed. Please override {0}.OnRestore().",
                    engine::TypeName(typeid(*this))));
    throw;
  }
}

void TavikVarBase::OnEnable() {
  TavikDecorableBase::OnEnable();
  sceneChanges_ = WatchActiveScene({this, &TavikVarBase::OnSceneChanged});
  Restore();
}

void TavikVarBase::OnRestore() {
  // Saving takes precedence over `_dataType`: a saving variable marked `ARRAY` loads and never
  // reaches the throw below.
  if (_save) return Load();
  switch (_dataType) {
    case DataType::NONE:
      // The runtime value stays as it was, and no listener is called.
      return;
    case DataType::STRUCT:
    case DataType::CLASS:
      // Both kinds write through `setValue`, so the listeners hear the initial value too.
      return WriteInitialValue();
    case DataType::ARRAY:
    case DataType::DICTIONARY:
    case DataType::COLLECTION:
      // No family's value is a container.
      throw InvalidCast(fmt::format("The value of \"{}\" can't be copied as {}", name(),
                                    engine::NameOf(_dataType)));
  }
}

void TavikVarBase::WarnNotSaved(std::string_view valueType) const {
  engine().log().Warning(fmt::format(
      "{} is not a supported type for automatic saving. {} won't be saved.", valueType, name()));
}

void TavikVarBase::OnSceneChanged(const Ref<engine::Scene>& /*previous*/,
                                  const Ref<engine::Scene>& /*next*/) {
  if (_resetOnSceneChange) Restore();
}

}  // namespace TavikData
