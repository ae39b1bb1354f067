#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// Names a scene, loaded or not. In content: its path, or null for none.
struct SceneReference {
  /// The reference to the scene file at `path`.
  static SceneReference To(std::string path);

  bool empty() const { return scenePath.empty(); }
  friend bool operator==(const SceneReference&, const SceneReference&) = default;

  std::string scenePath;  ///< Below the content folder and without ".json": "levels/first_steps".
  std::string sceneName;  ///< The last part of the path.
};

template <>
struct Codec<SceneReference> {
  static void Read(const Node& node, SceneReference& scene, const Reading& reading);
};

/// A loaded scene.
class Scene final : public Referable {
 public:
  explicit Scene(SceneReference reference);
  ~Scene() override;

  const std::string& path() const { return reference_.scenePath; }
  const std::string& name() const { return reference_.sceneName; }
  /// Its root objects as they are now, in order.
  std::vector<SceneObject*> roots() const;

 private:
  friend class SceneBuilder;
  friend class SceneObject;
  friend class Scenes;

  SceneObject& AddRoot(std::unique_ptr<SceneObject> root);

  SceneReference reference_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool open_ = false;  ///< Its objects may run.
};

/// A load or unload that finishes in a later frame. A routine waits for it with `Finished`.
class SceneOperation final : public Referable {
 public:
  /// 0..1. It stands at 0.9 when only the creation of the objects is left.
  float progress() const { return progress_; }
  /// Also true when it failed, which is logged.
  bool done() const { return done_; }

 private:
  friend class Scenes;

  float progress_ = 0;
  bool done_ = false;
};

using SceneOperationPtr = std::shared_ptr<const SceneOperation>;

}  // namespace engine
