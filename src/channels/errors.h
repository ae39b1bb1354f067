#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace TavikData {

/// An element was asked of an indexed array that may not grow so far.
class AccessViolation : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// A decorator met a channel of another kind, or a value can't be copied in the way asked for.
class InvalidCast : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Gives `index` back if it lies within `size`; else throws `std::out_of_range` naming `holder`.
size_t CheckedIndex(int index, size_t size, std::string_view holder);

}  // namespace TavikData
