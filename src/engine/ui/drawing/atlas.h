#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/picture/pixels.h"
#include "engine/ui/rect.h"

namespace engine {

/// Hands out the room in the one texture that holds every letter and picture of the interface. It
/// keeps no pixels: whoever owns the texture takes the new ones and uploads them.
class Atlas {
 public:
  static constexpr int kSize = 2048;

  struct Upload {
    int x = 0;
    int y = 0;
    Pixels patch;
  };

  /// The texture coordinates of the patch; nothing when there is no room. They
  /// run between the centres of its outer pixels, so that no neighbour bleeds in.
  std::optional<Area> Add(Pixels patch);
  std::vector<Upload> TakeUploads() { return std::exchange(uploads_, {}); }

 private:
  // Patches stand side by side on shelves.
  int x_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::vector<Upload> uploads_;
};

}  // namespace engine
