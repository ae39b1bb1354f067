/*
 * Names scenes by their path and lets a loaded scene own its root objects, while content may name
 * only scenes from the build list.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace engine {

SceneReference SceneReference::To(std::string path) {
  // "levels/first_steps" gives "first_steps". Without a slash `rfind` gives `npos`, which wraps to
  // 0, so the name is the whole path.
  std::string name = path.substr(path.rfind('/') + 1);
  return {std::move(path), std::move(name)};
}

void Codec<SceneReference>::Read(const Node& node, SceneReference& scene, const Reading& reading) {
  scene = node.IsNull() ? SceneReference() : SceneReference::To(node.AsText());
  const std::vector<SceneReference>& known = reading.engine().scenes().buildScenes();
  if (!node.IsNull() && std::find(known.begin(), known.end(), scene) == known.end()) {
    node.Fail(fmt::format("there is no scene \"{}\"", scene.scenePath));
  }
}

Scene::Scene(SceneReference reference) : reference_(std::move(reference)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

// Makes no component calls; bringing the activity up to date is left to the callers.
SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
  root->EnterScene(this);
  return *roots_.emplace_back(std::move(root));
}

}  // namespace engine
