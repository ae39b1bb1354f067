#pragma once

// What every channel asset is made of.

#include <span>
#include <string>
#include <vector>

#include "channels/decorators/decorator.h"
#include "channels/names.h"
#include "engine/content/asset.h"

namespace engine {
class Scene;
}

namespace TavikData {

class TavikMultiBase;
class TavikRefBase;

/// A channel: named data that components share without knowing each other.
class TavikBase : public engine::Asset {
 public:
  /// References that asked to listen while they were being loaded, and wait to be switched on.
  class AutoBindingHelper {
   public:
    bool hasRefsToBind() const { return !_refsToBind.empty(); }
    /// Queues `reference`, unless it is waiting already.
    void RequestAutoBinding(TavikRefBase& reference);
    /// Switches the waiting references on, in the order in which they asked.
    void AutoBind();
    /// Drops the requests of references that are gone.
    void ForgetExpired();

   private:
    std::vector<Ref<TavikRefBase>> _refsToBind;
  };

  static void Describe(Type<TavikBase>& type);

 private:
  std::string _description;  ///< A note for authors.
};

/// A channel that references can listen to, and that can carry decorators.
class TavikBindableBase : public TavikBase {
 public:
  static void Describe(Type<TavikBindableBase>& type);

  /// Queues `reference` until the channel next notifies.
  void RequestCtorAutoBinding(TavikRefBase& reference) { _binder.RequestAutoBinding(reference); }

 protected:
  using DecoratorFilter = engine::Reading::Filter;

  void OnEnable() override { EvalHasDecorators(); }
  virtual void EvalHasDecorators() { _hasDecorators = !_decorators.empty(); }

  /// Comes before a notification, so that the waiting references hear it.
  void ServeAutoBinding() {
    if (_binder.hasRefsToBind()) _binder.AutoBind();
  }

  /// Appends the decorators that `accepts` to the scratch list, and tells how many there were.
  static int PopulateTempDecorators(DecoratorFilter accepts, const Decorators& decorators,
                                    bool clear);
  static int _tempDecoratorCount() { return static_cast<int>(_tempGetDecorators.size()); }

  /// Copies as much of the scratch list as fits, and tells how much that was.
  template <class D>
  static int CopyTempDecorators(std::span<D*> results) {
    const size_t count = std::min(results.size(), _tempGetDecorators.size());
    for (size_t i = 0; i < count; ++i) results[i] = static_cast<D*>(_tempGetDecorators[i].get());
    return static_cast<int>(count);
  }
  template <class D>
  static std::vector<D*> CopyTempDecorators() {
    std::vector<D*> results(static_cast<size_t>(_tempDecoratorCount()));
    CopyTempDecorators<D>(results);
    return results;
  }

  Decorators _decorators;
  bool _hasDecorators = false;  ///< Lets a write to an undecorated channel skip all that work.

 private:
  /// Shared by all decorator queries, so that they need not allocate.
  static Decorators _tempGetDecorators;

  AutoBindingHelper _binder;
};

/// A channel that owns its decorators, and takes further ones from the indexed arrays it is in.
class TavikDecorableBase : public TavikBindableBase {
 public:
  /// Replaces the group of decorators that `multi` hands down; an empty one removes it.
  void SetMultiDecorators(const Decorators& decorators, TavikMultiBase& multi);

  /// Its decorators of class `D`, in the order in which they run.
  template <class D>
  std::vector<D*> GetDecorators(bool includeMultis = false) const {
    CollectDecorators(&engine::Codec<Ref<D>>::Accepts, includeMultis);
    return CopyTempDecorators<D>();
  }
  /// As above, into `results`. Tells how many were written.
  template <class D>
  int GetDecoratorsNonAlloc(std::span<D*> results, bool includeMultis = false) const {
    CollectDecorators(&engine::Codec<Ref<D>>::Accepts, includeMultis);
    return CopyTempDecorators<D>(results);
  }

 protected:
  struct MultiGroup {
    Ref<TavikMultiBase> multi;
    Decorators decorators;
  };

  void OnEnable() override;
  void EvalHasDecorators() override;

  /// Binds `listener` to changes of the active scene.
  ListenerBinding WatchActiveScene(Listener<Ref<engine::Scene>, Ref<engine::Scene>> listener) const;

  std::vector<MultiGroup> _multiDecorators;  ///< In the order in which they were first handed down.

 private:
  void Own(const Decorators& decorators);
  void WarnMultiDecorators() const;
  void CollectDecorators(DecoratorFilter accepts, bool includeMultis) const;
};

}  // namespace TavikData
