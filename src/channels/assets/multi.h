#pragma once

#include <map>
#include <memory>
#include <vector>

#include "channels/assets/channel_base.h"
#include "engine/content/assets.h"

namespace TavikData {

/// An indexed array of channels. It grows when an index beyond its end is asked for, and hands its
/// decorators down to every element.
class TavikMultiBase : public TavikBindableBase {
 public:
  static void Describe(Type<TavikMultiBase>& type);

  int count() const { return static_cast<int>(_runtimeList.size()); }
  int maxSize() const { return _maxSize; }

  using TavikBindableBase::RequestCtorAutoBinding;
  /// Queues `reference`, which points at element `index`, until any element is next fetched.
  void RequestCtorAutoBinding(TavikRefBase& reference, int index);

  /// Its own decorators of class `D`.
  template <class D>
  std::vector<D*> GetDecorators() const {
    PopulateTempDecorators(&engine::Codec<Ref<D>>::Accepts, _decorators, true);
    return CopyTempDecorators<D>();
  }
  /// As above, into `results`. Tells how many were written.
  template <class D>
  int GetDecoratorsNonAlloc(std::span<D*> results) const {
    PopulateTempDecorators(&engine::Codec<Ref<D>>::Accepts, _decorators, true);
    return CopyTempDecorators<D>(results);
  }

 protected:
  using Elements = std::vector<Ref<TavikDecorableBase>>;

  /// Starts over with the authored elements.
  void Reset(Elements authored);
  /// Grows as far as needed and serves the waiting references. Null where content left a gap.
  TavikDecorableBase* Fetch(int index);
  [[noreturn]] void ThrowMissingElement(int index) const;

 private:
  virtual std::unique_ptr<TavikDecorableBase> MakeElement(const engine::Assets& assets) const = 0;

  void GrowToInclude(int index);
  void OnElementsAdded() { UpdateDecorators(); }
  void UpdateDecorators();

  int _maxSize = -1;  ///< Below 1 there is no limit.
  Elements _runtimeList;
  std::vector<std::unique_ptr<TavikDecorableBase>> grown_;  ///< The elements that it made itself.
  std::map<int, AutoBindingHelper> _refsToBindByIndex;
};

/// An indexed array of `TVar` channels; with `T`, of variables that hold a `T`.
template <class TVar, class T = void>
class TavikMulti;

template <class TVar>
class TavikMulti<TVar> : public TavikMultiBase {
 public:
  using Element = TVar;

  static void Describe(Type<TavikMulti>& type) {
    type.template Base<TavikMultiBase>().Field("_persistent", &TavikMulti::_persistent);
  }

  /// Null where content left a gap. Throws `AccessViolation` at or beyond the maximum size.
  TVar* Get(int index) { return static_cast<TVar*>(Fetch(index)); }
  /// As `Get`, and throws `MissingReference` at a gap.
  TVar& operator[](int index) {
    TVar* element = Get(index);
    if (element == nullptr) ThrowMissingElement(index);
    return *element;
  }

 protected:
  void OnEnable() override {
    TavikMultiBase::OnEnable();
    Reset({_persistent.begin(), _persistent.end()});
  }

 private:
  std::unique_ptr<TavikDecorableBase> MakeElement(const engine::Assets& assets) const override {
    return assets.Make<TVar>();
  }

  std::vector<Ref<TVar>> _persistent;  ///< The authored elements.
};

template <class TVar, class T>
class TavikMulti final : public TavikMulti<TVar> {
 public:
  T GetValue(int index) { return (*this)[index].value(); }

  ListenerBinding BindListener(Listener<T> listener, int index, bool callNow = false) {
    return (*this)[index].BindListener(std::move(listener), callNow);
  }
  ListenerBinding BindListener(Listener<> listener, int index) {
    return (*this)[index].BindListener(std::move(listener));
  }
};

}  // namespace TavikData
