#include "engine/ui/drawing/atlas.h"

#include <algorithm>

namespace engine {

std::optional<Area> Atlas::Add(Pixels patch) {
  if (x_ + patch.width > kSize) {
    x_ = 0;
    shelfY_ += std::exchange(shelfHeight_, 0);
  }
  if (patch.width > kSize || shelfY_ + patch.height > kSize) return std::nullopt;

  const Vector2 corner(x_, shelfY_);
  const Area texels = Area{corner, corner + Vector2(patch.width, patch.height)}.Grown(-0.5f);
  shelfHeight_ = std::max(shelfHeight_, patch.height);
  const int x = std::exchange(x_, x_ + patch.width);
  uploads_.push_back({x, shelfY_, std::move(patch)});
  return Area{texels.min / float{kSize}, texels.max / float{kSize}};
}

}  // namespace engine
