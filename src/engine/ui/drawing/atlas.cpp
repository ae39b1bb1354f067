/*
 * Packs patches from left to right on shelves, starts a new shelf when a row is full, and queues
 * the pixels for upload.
 */
#include "engine/ui/drawing/atlas.h"

#include <algorithm>

namespace engine {

std::optional<Area> Atlas::Add(Pixels patch) {
  if (x_ + patch.width > kWidth) {
    x_ = 0;
    shelfY_ += std::exchange(shelfHeight_, 0);
  }
  if (patch.width > kWidth || shelfY_ + patch.height > height_) return std::nullopt;

  const Vector2 corner(x_, shelfY_);
  // A patch 10 pixels wide at x = 0 spans 0.5 to 9.5, which is then divided by the texture's
  // width.
  const Area texels = Area{corner, corner + Vector2(patch.width, patch.height)}.Grown(-0.5f);
  shelfHeight_ = std::max(shelfHeight_, patch.height);
  const int x = std::exchange(x_, x_ + patch.width);
  uploads_.push_back({x, shelfY_, std::move(patch)});
  const Vector2 size(kWidth, height_);
  return Area{texels.min / size, texels.max / size};
}

}  // namespace engine
