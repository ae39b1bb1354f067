/*
 * Keeps track of the main camera, the debug lines and the running mesh renderers. Each renderer
 * stores its place in the list, so that it can be removed without a search.
 */
#include "engine/picture/picture.h"

#include "engine/engine.h"
#include "engine/picture/camera.h"
#include "engine/picture/mesh_renderer.h"
#include "engine/scene/scenes.h"

namespace engine {

Camera* Picture::mainCamera() {
  if (mainCamera_ && mainCamera_->enabled() && mainCamera_->object().activeInScene()) {
    return mainCamera_.get();
  }
  for (Camera* camera : engine_.scenes().FindAll<Camera>()) {
    if (!camera->enabled()) continue;
    mainCamera_ = camera;
    return camera;
  }
  return nullptr;
}

void Picture::DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds) {
  if (!engine_.developmentBuild()) return;
  debugLines_.push_back({from, to, color, engine_.time().scaled() + seconds});
}

void Picture::BeginFrame() {
  const double now = engine_.time().scaled();
  // A line of zero seconds ends at the very time it was drawn, so the equal case has to drop it
  // too.
  std::erase_if(debugLines_, [now](const DebugLine& line) { return line.until <= now; });
}

void Picture::Add(MeshRenderer& renderer) {
  renderer.listIndex_ = renderers_.size();
  renderers_.push_back(&renderer);
}

void Picture::Remove(const MeshRenderer& renderer) {
  // The last renderer takes the freed place: removing index 1 of 4 moves index 3 there. When the
  // renderer is itself the last, both assignments change nothing.
  renderers_.back()->listIndex_ = renderer.listIndex_;
  renderers_[renderer.listIndex_] = renderers_.back();
  renderers_.pop_back();
}

}  // namespace engine
