#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/drawing/sprites.h"

namespace engine {

class Canvas;

/// A corner of a triangle of the interface. One shader draws them all: it looks the atlas up, puts
/// that through `ramp`, and cuts the result to a rounded box.
struct CanvasVertex {
  Vector3 position{0};  ///< In the world.
  Vector2 place{0};     ///< In the atlas.
  Color color;          ///< Multiplied by its alpha.
  /// Factor and offset on what the atlas holds: steep to find a letter's edge, none for pictures.
  Vector2 ramp{1, 0};
  // The box is measured in widths of its edge's blur, from its centre.
  Vector2 inBox{0};
  Vector2 cornerCentre{0};
  float radius = 1;  ///< To where the blur ends.
};

/// Triangles in the order in which they cover each other.
struct DrawList {
  /// Indices that share one clip area, in screen pixels.
  struct Batch {
    Area clip;
    int first = 0;
    int count = 0;
  };

  void clear();

  std::vector<CanvasVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
};

/// Adds a canvas to `list`. `pixelsPerUnit` is how large a unit of the world shows where it stands.
void PaintCanvas(const Canvas& canvas, float pixelsPerUnit, float alpha, Sprites& sprites,
                 DrawList& list);

}  // namespace engine
