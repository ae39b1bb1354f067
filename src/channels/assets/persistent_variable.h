#pragma once

#include <concepts>
#include <string>

#include "channels/assets/variable.h"

namespace TavikData {

/// The value types that the settings store can hold.
template <class T>
concept Storable = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, Text>;

/// A variable that, while `_save` is set, lives in the settings store under "_plix" and its name.
/// Saving or not, it runs no decorators.
template <class T>
class TavikPersistentVar : public TavikVar<T> {
 public:
  T value() const override;
  void setValue(T value) override;

 protected:
  void Load() override;

 private:
  const std::string& key() const;

  mutable std::string key_;  ///< Built on first use, so that reads and writes don't allocate.
};

/// The best that a family of `T` can build its variable on.
template <class T>
using VarBaseFor = std::conditional_t<Storable<T>, TavikPersistentVar<T>, TavikVar<T>>;

}  // namespace TavikData
