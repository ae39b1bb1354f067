#pragma once

#include <vector>

#include "channels/names.h"
#include "engine/content/asset.h"

namespace TavikData {

class TavikBase;

/// An asset that is attached to channels and takes part in each of their changes.
class TavikDecoratorBase : public engine::Asset {
 public:
  static void Describe(Type<TavikDecoratorBase>& type);

  /// An inactive decorator is skipped.
  bool active() const { return _active; }
  void setActive(bool active);
  /// Told this decorator and its new state.
  EventRelayView<Ref<TavikDecoratorBase>, bool> onActivated() { return _onActivated; }

  /// Called by each channel that it is attached to. Throws `InvalidCast` at one of the wrong kind.
  virtual void SetOwner(TavikBase& owner) = 0;

 protected:
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

  /// `owner` as the kind of channel that this decorator needs.
  template <class Channel, class Given>
  Channel& CastOwner(Given& owner) const {
    auto* channel = dynamic_cast<Channel*>(&owner);
    if (channel == nullptr) ThrowWrongOwner(owner);
    return *channel;
  }

  /// Makes a change that this decorator takes no part in, and leaves it active.
  template <class Change>
  void Bypassed(Change change) {
    setActive(false);
    change();
    setActive(true);
  }

 private:
  void OnSetActive();
  [[noreturn]] void ThrowWrongOwner(const engine::Asset& owner) const;

  bool _active = true;
  EventRelay<Ref<TavikDecoratorBase>, bool> _onActivated;
};

/// Empty entries are skipped.
using Decorators = std::vector<Ref<TavikDecoratorBase>>;

/// Calls `visit` with each active decorator, in order, as the `D` that its channel needs it to be.
template <class D, class Visitor>
void ForEachActive(const Decorators& decorators, Visitor visit) {
  for (const auto& decorator : decorators) {
    if (decorator && decorator->active()) visit(dynamic_cast<D&>(*decorator));
  }
}

}  // namespace TavikData
