/*
 * Checks a signed index against a size before it is used: with size 3, 0 to 2 pass, while -1 and 3
 * throw.
 */
#include "channels/errors.h"

#include <fmt/core.h>

namespace TavikData {

size_t CheckedIndex(int index, size_t size, std::string_view holder) {
  if (index < 0 || static_cast<size_t>(index) >= size) {
    throw std::out_of_range(
        fmt::format("Index {} is outside \"{}\", which has {} element(s)", index, holder, size));
  }
  return static_cast<size_t>(index);
}

}  // namespace TavikData
