#pragma once

#include <memory>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Turns one content file into objects, or copies a hierarchy. What it makes has run no code yet.
/// It throws `ContentError` at the first mistake.
class SceneBuilder {
 public:
  explicit SceneBuilder(Engine& engine) : engine_(engine) {}

  std::unique_ptr<Scene> BuildScene(const SceneReference& reference);
  std::unique_ptr<SceneObject> BuildTemplate(const Node& description);
  std::unique_ptr<SceneObject> Copy(const SceneObject& original);

 private:
  /// Fields are read after all the objects stand, since they may refer to any of them.
  struct UnreadFields {
    Component* component;
    Node record;
  };
  struct CopiedComponent {
    const Component* original;
    Component* copy;
  };

  std::vector<std::unique_ptr<SceneObject>> BuildList(const Node& descriptions);
  std::unique_ptr<SceneObject> BuildObject(const Node& description);
  void ReadBasics(SceneObject& object, const Node& record) const;
  void AddComponents(SceneObject& object, const Node::Member& entry);
  void Override(SceneObject& object, const Node::Member& entry);
  void ReadFields();

  std::unique_ptr<SceneObject> CopyShape(const SceneObject& original, Copying& copying,
                                         std::vector<CopiedComponent>& components);

  Engine& engine_;
  std::vector<UnreadFields> unread_;
  int objectCount_ = 0;
};

}  // namespace engine
