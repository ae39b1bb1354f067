#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/picture/pixels.h"
#include "engine/ui/rect.h"

namespace engine {

/// Hands out the room in the one texture that holds every letter and picture of the interface. It
/// keeps no pixels: whoever owns the texture takes the new ones and uploads them.
///
/// The texture is as wide as it can be, and only as tall as it must: a race's letters and pictures
/// fill under half of the tallest, and each row costs the same memory whether it is used or not.
class Atlas {
 public:
  static constexpr int kWidth = 2048;  ///< What every OpenGL ES 3.0 device can hold.
  static constexpr int kTallest = 2048;
  static constexpr int kFirstHeight = 1024;

  /// In pixels, from 1 to `kTallest`.
  explicit Atlas(int height = kFirstHeight) : height_(height) {}

  int height() const { return height_; }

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
  int height_;
  // Patches stand side by side on shelves.
  int x_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::vector<Upload> uploads_;
};

}  // namespace engine
