#pragma once

#include <string>

#include "flow/engine_names.h"

namespace vaultrix {

/// A reference to an asset whose class lives in a higher folder. Unlike a `Ref`, it can be a field
/// in content while `T` is only declared; `T` must be complete where it is followed.
template <class T>
class UpperAsset {
 public:
  UpperAsset() = default;
  UpperAsset(T* asset) : asset_(asset) {}

  explicit operator bool() const { return static_cast<bool>(asset_); }
  T* get() const { return static_cast<T*>(asset_.get()); }
  /// These throw `MissingReference` when empty.
  T* operator->() const { return &**this; }
  T& operator*() const { return static_cast<T&>(*asset_); }

 private:
  friend struct engine::Codec<UpperAsset>;

  Ref<engine::Asset> asset_;
};

/// Reads the name of an asset whose class must be the one that `pointerType` points to.
Ref<engine::Asset> ReadUpperAsset(const engine::Node& node, const engine::Reading& reading,
                                  const std::type_info& pointerType);

}  // namespace vaultrix

template <class T>
struct engine::Codec<vaultrix::UpperAsset<T>> {
  static void Read(const Node& node, vaultrix::UpperAsset<T>& ref, const Reading& reading) {
    // A class that is only declared has no type information, but a pointer to it has.
    ref.asset_ = vaultrix::ReadUpperAsset(node, reading, typeid(T*));
  }
};
