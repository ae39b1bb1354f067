#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/gpu/gpu.h"
#include "engine/render/view.h"

namespace engine {

class Mesh;
class MeshRenderer;
class Picture;

/// Draws the mesh renderers, all that look alike in one call.
class MeshPass {
 public:
  /// Finds what the camera sees and sorts it into batches.
  void Prepare(const Picture& picture, const CameraView& view);
  /// Nearest first, so that hidden pixels are never shaded.
  void DrawOpaque(Gpu& gpu);
  /// Farthest first, within each batch and by each batch's nearest object.
  void DrawBlended(Gpu& gpu);

 private:
  struct Seen {
    const MeshRenderer* renderer;
    float depth;
  };

  /// Laid out as the per-instance inputs of "mesh.glsl".
  struct Instance {
    std::array<Vector4, 3> rows;  ///< Of its world matrix.
    Color color;
  };

  struct Batch {
    const Mesh* mesh;
    const Geometry* geometry;
    const Material* material;
    bool mirrored;  ///< Its triangles run the other way round.
    int count = 0;
    int first = 0;  ///< Its place in `instances_`.
  };

  struct Placed {
    size_t batch;
    Instance instance;
  };

  struct Uploaded {
    explicit Uploaded(const Geometry& geometry);

    VertexArrayHandle inputs;
    Buffer vertices;
    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
  };

  void Place(const MeshRenderer& renderer, const Mesh& mesh);
  size_t BatchFor(const Batch& like);
  void LayOutInstances();
  void Draw(Gpu& gpu, const Batch& batch);

  // These are refilled in each frame, and kept for their memory.
  std::vector<Seen> seen_;
  std::vector<Placed> placed_;
  std::vector<Batch> batches_;
  std::vector<Instance> instances_;

  Buffer instanceBuffer_;
  /// Meshes are assets, so they outlive the renderer.
  std::unordered_map<const Geometry*, Uploaded> uploaded_;
};

}  // namespace engine
