#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/picture/pixels.h"
#include "engine/picture/shapes/paint.h"

namespace engine {

/// A picture for materials, images and particles: painted from layers, or a PNG file. It costs
/// nothing until it is first shown, and must not change after that.
class Texture final : public Asset {
 public:
  static void Describe(Type<Texture>& type);
  void Check(const Node& node) const;

  /// Paints or decodes it anew. A file that can't be read is logged and gives one clear pixel.
  Pixels MakePixels() const;

  std::string file;  ///< Below the content folder. Empty for a painted texture.
  Vector2 size{64};  ///< Pixels of a painted texture.
  std::vector<Paint> layers;
  bool tiled = false;  ///< Repeats beyond its edges.
  /// Above 0, the layers are heights and the texture is their normal map. In texture heights.
  float relief = 0;
};

}  // namespace engine
