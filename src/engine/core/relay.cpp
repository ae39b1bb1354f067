#include "engine/core/relay.h"

#include <algorithm>

namespace engine {
namespace {

int liveSubscriptions = 0;

}  // namespace

void ListenerBinding::Enable(bool enable) const {
  if (subscription_) subscription_->relay->Enable(*subscription_, enable);
}

void ListenerBinding::Release() const {
  if (subscription_) subscription_->relay->Release(*subscription_);
}

Owner::~Owner() { Expire(); }

void Owner::Expire() {
  Referable::Expire();
  for (const ListenerBinding& binding : std::exchange(bindings_, {})) binding.Release();
}

RelayBase::~RelayBase() {
  for (const auto& subscription : subscriptions_) {
    if (subscription->relay != nullptr) --liveSubscriptions;
    subscription->Expire();
  }
}

int RelayBase::listenerCount() const {
  return static_cast<int>(std::ssize(order_) - std::count(order_.begin(), order_.end(), nullptr));
}

int RelayBase::liveListeners() { return liveSubscriptions; }

ListenerBinding RelayBase::Add(std::unique_ptr<detail::Subscription> subscription, Owner& owner) {
  subscription->owner = &owner;
  if (!Ref<Owner>(owner) || IsHeard(*subscription)) return {};

  subscription->relay = this;
  const ListenerBinding binding(*subscription);
  Enable(*subscription, true);
  subscriptions_.push_back(std::move(subscription));
  ++liveSubscriptions;

  std::erase_if(owner.bindings_, [](const ListenerBinding& old) { return !old; });
  owner.bindings_.push_back(binding);
  return binding;
}

bool RelayBase::IsHeard(const detail::Subscription& listener) const {
  if (listener.identity == detail::MemberIdentity{}) return false;
  return std::any_of(order_.begin(), order_.end(), [&](const detail::Subscription* other) {
    return other != nullptr && other->owner == listener.owner &&
           other->identity == listener.identity;
  });
}

void RelayBase::Enable(detail::Subscription& subscription, bool enable) {
  if (enable == subscription.enabled || (enable && IsHeard(subscription))) return;
  subscription.enabled = enable;
  if (enable) {
    order_.push_back(&subscription);
  } else if (depth_ == 0) {
    std::erase(order_, &subscription);
  } else {
    *std::find(order_.begin(), order_.end(), &subscription) = nullptr;
    untidy_ = true;
  }
}

void RelayBase::Release(detail::Subscription& subscription) {
  Enable(subscription, false);
  subscription.Expire();
  subscription.relay = nullptr;
  --liveSubscriptions;
  untidy_ = true;
  // During a dispatch the listener may be the one that is running.
  if (depth_ == 0) Tidy();
}

void RelayBase::Tidy() {
  untidy_ = false;
  std::erase(order_, nullptr);
  std::erase_if(subscriptions_, [](const auto& held) { return held->relay == nullptr; });
}

}  // namespace engine
