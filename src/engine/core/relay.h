#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RelayBase;

namespace detail {

/// What makes two listeners of one owner the same: a member function. All zero for a lambda.
using MemberIdentity = std::array<unsigned char, sizeof(void (Referable::*)())>;

/// One listener's place in one relay.
struct Subscription : Referable {
  using Referable::Expire;

  RelayBase* relay = nullptr;
  const Referable* owner = nullptr;
  MemberIdentity identity{};
  bool enabled = false;
};

}  // namespace detail

/// A handle to a bound listener; empty when the bind was refused or the listener has ended.
/// Dropping the handle leaves the listener bound.
class ListenerBinding {
 public:
  ListenerBinding() = default;

  explicit operator bool() const { return static_cast<bool>(subscription_); }
  bool enabled() const { return subscription_ && subscription_->enabled; }

  /// Off takes the listener out of its relay; on puts it back as the newest.
  void Enable(bool enable) const;
  /// Ends the listener for good.
  void Release() const;

 private:
  friend class RelayBase;
  explicit ListenerBinding(detail::Subscription& subscription) : subscription_(subscription) {}

  Ref<detail::Subscription> subscription_;
};

/// Something that listeners, tweens and delayed calls can belong to. They end with it.
class Owner : public Referable {
 public:
  ~Owner() override;

 protected:
  /// Ends its listeners and empties every reference to it, ahead of its deletion.
  void Expire();

 private:
  friend class RelayBase;

  std::vector<ListenerBinding> bindings_;
};

/// A call and the owner that it ends with: `{this, &Door::Open}` or `{this, [this] { ... }}`.
template <class... Args>
class Listener {
 public:
  template <std::derived_from<Owner> T, class Call>
  requires(std::is_member_function_pointer_v<Call>&& std::invocable<Call, T*, const Args&...>)
      Listener(T* owner, Call member)
      : owner_(owner), call_([owner, member](const Args&... args) { (owner->*member)(args...); }) {
    static_assert(sizeof(member) == sizeof(identity_));
    std::memcpy(identity_.data(), &member, sizeof(member));
  }

  template <class Call>
  requires(!std::is_member_pointer_v<Call> && std::invocable<Call&, const Args&...>)
      Listener(Owner* owner, Call call)
      : owner_(owner), call_(std::move(call)) {}

  void operator()(const Args&... args) const { call_(args...); }
  Owner* owner() const { return owner_; }

 private:
  template <class...>
  friend class Relay;

  Owner* owner_;
  std::function<void(const Args&...)> call_;
  detail::MemberIdentity identity_{};
};

/// The bookkeeping that relays of every argument list share.
class RelayBase {
 public:
  RelayBase() = default;
  RelayBase(const RelayBase&) = delete;
  RelayBase& operator=(const RelayBase&) = delete;

  /// The listeners that a dispatch would call.
  int listenerCount() const;
  /// The listeners that exist in all relays, for leak checks.
  static int liveListeners();

 protected:
  /// Holds back the removal of listeners while a dispatch walks over them.
  class Dispatching {
   public:
    explicit Dispatching(RelayBase& relay) : relay_(relay) { ++relay_.depth_; }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
    ~Dispatching() {
      if (--relay_.depth_ == 0 && relay_.untidy_) relay_.Tidy();
    }

   private:
    RelayBase& relay_;
  };

  ~RelayBase();
  ListenerBinding Add(std::unique_ptr<detail::Subscription> subscription, Owner& owner);

  /// Oldest first; null where a listener left during a dispatch.
  std::vector<detail::Subscription*> order_;

 private:
  friend class ListenerBinding;

  bool IsHeard(const detail::Subscription& listener) const;
  void Enable(detail::Subscription& subscription, bool enable);
  void Release(detail::Subscription& subscription);
  void Tidy();

  std::vector<std::unique_ptr<detail::Subscription>> subscriptions_;
  int depth_ = 0;
  bool untidy_ = false;
};

/// Calls its listeners at once, the newest first, without allocating. A listener bound during a
/// dispatch waits for the next one; one removed during it is not called.
template <class... Args>
class Relay final : public RelayBase {
 public:
  /// Gives an empty binding when the same member function of the same object is bound already.
  ListenerBinding Bind(Listener<Args...> listener) {
    auto entry = std::make_unique<Entry>();
    entry->identity = listener.identity_;
    entry->call = std::move(listener.call_);
    return Add(std::move(entry), *listener.owner_);
  }

  void Dispatch(const Args&... args) {
    const Dispatching dispatching(*this);
    for (size_t i = order_.size(); i-- > 0;) {
      if (order_[i] != nullptr) static_cast<Entry*>(order_[i])->call(args...);
    }
  }

 private:
  struct Entry final : detail::Subscription {
    std::function<void(const Args&...)> call;
  };
};

/// The side of a relay that can be bound to but not dispatched. It may be empty.
template <class... Args>
class RelayView {
 public:
  RelayView() = default;
  RelayView(Relay<Args...>& relay) : relay_(&relay) {}

  explicit operator bool() const { return relay_ != nullptr; }
  int listenerCount() const { return relay_ != nullptr ? relay_->listenerCount() : 0; }
  ListenerBinding Bind(Listener<Args...> listener) const {
    return relay_ != nullptr ? relay_->Bind(std::move(listener)) : ListenerBinding();
  }

 private:
  Relay<Args...>* relay_ = nullptr;
};

}  // namespace engine
