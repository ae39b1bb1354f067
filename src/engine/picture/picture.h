#pragma once

#include <vector>

#include "engine/picture/lighting.h"

namespace engine {

class Camera;
class MeshRenderer;

struct DebugLine {
  Vector3 from{0};
  Vector3 to{0};
  Color color;
  double until = 0;  ///< The scaled time after which it is dropped.
};

/// What there is to be seen in the world. It draws nothing itself: a renderer reads it.
class Picture {
 public:
  explicit Picture(Engine& engine) : engine_(engine) {}

  /// The first enabled camera on an active object, even ahead of its creation call; it stays the
  /// main one for as long as that holds. Null when there is none.
  Camera* mainCamera();

  /// Shows a line for this frame and `seconds` of scaled time, in a development build only.
  void DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds = 0);
  const std::vector<DebugLine>& debugLines() const { return debugLines_; }

  /// Those that are running.
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<const BlobShadow*>& shadows() const { return shadows_; }

  Fog fog;
  Light light;

 private:
  friend class BlobShadow;
  friend class Engine;
  friend class MeshRenderer;

  /// Drops the debug lines whose time is up.
  void BeginFrame();
  void Add(MeshRenderer& renderer);
  void Remove(const MeshRenderer& renderer);

  Engine& engine_;
  Ref<Camera> mainCamera_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<const BlobShadow*> shadows_;
  std::vector<DebugLine> debugLines_;
};

}  // namespace engine
