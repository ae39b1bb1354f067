#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// Thrown when something is used through a reference that is empty.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Referable;

namespace detail {

/// Where references look their target up. Slots are reused and never freed.
struct Slot {
  Referable* target = nullptr;
  std::uint64_t generation = 0;  ///< Goes up when the target expires.
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can point at. It stays at one address and on the main thread.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

 protected:
  /// Empties every reference to this, now and later, ahead of its deletion.
  void Expire();

 private:
  template <class>
  friend class Ref;

  detail::Slot* slot_;
};

/// A weak handle that reads as empty once its target is destroyed. `T` need only be complete where
/// the handle is made or followed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) {
    const Referable* referable = target;
    if (referable == nullptr || referable->slot_ == nullptr) return;
    slot_ = referable->slot_;
    generation_ = slot_->generation;
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : slot_(other.slot_), generation_(other.generation_) {}

  explicit operator bool() const { return referable() != nullptr; }

  /// Null when empty. Don't keep the pointer beyond the frame.
  T* get() const { return static_cast<T*>(referable()); }

  /// These throw `MissingReference` when empty.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) detail::ThrowEmptyRef(typeid(T));
    return *get();
  }

  /// Equal when both have the same target, or both are empty.
  bool operator==(const Ref& other) const { return referable() == other.referable(); }

  Referable* referable() const {
    return slot_ != nullptr && slot_->generation == generation_ ? slot_->target : nullptr;
  }

 private:
  template <class>
  friend class Ref;

  const detail::Slot* slot_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
