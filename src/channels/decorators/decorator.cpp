/*
 * Switches a decorator on and off, running its hook before it tells the listeners, and reports a
 * channel of the wrong kind.
 */
#include "channels/decorators/decorator.h"

#include "channels/errors.h"

namespace TavikData {

void TavikDecoratorBase::Describe(Type<TavikDecoratorBase>& type) {
  type.Field("_active", &TavikDecoratorBase::_active)
      .Action("SetActive", &TavikDecoratorBase::setActive);
}

void TavikDecoratorBase::setActive(bool active) {
  // Setting the same state again runs no hook and calls no listener.
  if (active == _active) return;
  _active = active;
  OnSetActive();
}

void TavikDecoratorBase::OnSetActive() {
  if (_active) {
    OnActivate();
  } else {
    OnDeactivate();
  }
  // The state is read anew after the hook: if `OnActivate` switches the decorator off again, the
  // listeners hear false twice.
  _onActivated.Dispatch(this, active());
}

void TavikDecoratorBase::ThrowWrongOwner(const engine::Asset& owner) const {
  throw InvalidCast(fmt::format("The {} \"{}\" can't decorate the {} \"{}\"", typeName(), name(),
                                owner.typeName(), owner.name()));
}

}  // namespace TavikData
