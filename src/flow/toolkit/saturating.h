#pragma once

// Diamond amounts compound and a save can hold any count, so both stop at the ends of 32 bits
// where they would wrap round.

#include <algorithm>
#include <cmath>
#include <limits>

namespace vaultrix {

/// The whole part of `amount`, or the nearest that an `int` holds; 0 when it is no number.
inline int Saturated(double amount) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(amount)) return 0;
  return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

inline int SaturatingSum(int a, int b) { return Saturated(static_cast<double>(a) + b); }
inline int SaturatingProduct(int a, int b) { return Saturated(static_cast<double>(a) * b); }

/// Adds to a channel of whole numbers, in one write.
template <class Writer>
void AddTo(Writer& counter, int amount) {
  counter.setValue(SaturatingSum(counter.value(), amount));
}

}  // namespace vaultrix
