#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/templates.h"
#include "engine/core/relay.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The loaded scenes and everything in them.
class Scenes {
 public:
  explicit Scenes(Engine& engine);
  Scenes(const Scenes&) = delete;
  Scenes& operator=(const Scenes&) = delete;
  ~Scenes();

  /// Loads a scene beside the others. Loads and unloads finish in later frames, in the order asked.
  SceneOperationPtr Load(std::string_view path);
  SceneOperationPtr Unload(Scene& scene);
  /// A load or unload is under way.
  bool busy() const { return !pending_.empty(); }

  /// In the order in which they were loaded.
  std::vector<Scene*> loaded() const;
  /// Null when no such scene is loaded.
  Scene* FindByPath(std::string_view path) const;
  Scene* FindByName(std::string_view name) const;
  /// Every scene of the content, by build index: the start-up scene, then the others by path.
  const std::vector<SceneReference>& buildScenes() const { return buildScenes_; }

  /// The scene that new root objects go into.
  Scene& active() const;
  void SetActive(Scene& scene);
  /// Told the previous active scene, which may be empty, and the new one.
  RelayView<Ref<Scene>, Ref<Scene>> onActiveChanged() { return onActiveChanged_; }

  /// A new empty root object in the active scene.
  SceneObject& Create(std::string name);
  /// Copies a hierarchy to a place in the world, under `parent` or as a root of the active scene.
  /// It keeps its local scale, and its components are created before this returns.
  SceneObject& Copy(const SceneObject& original, Vector3 position, Quaternion rotation,
                    SceneObject* parent = nullptr);
  SceneObject& Copy(const Template& original, Vector3 position, Quaternion rotation,
                    SceneObject* parent = nullptr) {
    return Copy(original.root(), position, rotation, parent);
  }
  /// As above, keeping the template's local placement.
  SceneObject& Copy(const Template& original, SceneObject* parent = nullptr);

  /// Makes `object` a root of `scene`, where it stands.
  void MoveToScene(SceneObject& object, Scene& scene);
  /// Makes `object` a root that no unload touches.
  void KeepAcrossScenes(SceneObject& object) { MoveToScene(object, *lasting_); }

  /// The root objects of every scene, those that outlast scenes first.
  std::vector<SceneObject*> roots() const;
  /// The components of that class on active objects, by scene and in hierarchy order. A walk over
  /// every object: not for each frame.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (SceneObject* root : roots()) {
      if (!root->activeInScene()) continue;
      root->ForEachInHierarchy(Search::ActiveOnly,
                               [&](const SceneObject& object) { object.Collect(found); });
    }
    return found;
  }
  /// The first of `FindAll`, or null.
  template <class T>
  T* FindFirst() const {
    for (SceneObject* root : roots()) {
      if (T* match = root->activeInScene() ? root->FindInHierarchy<T>() : nullptr) return match;
    }
    return nullptr;
  }
  /// The first object of that name, active or not.
  SceneObject* FindObject(std::string_view name) const;
  int objectCount() const;

  /// Reads every scene file without running it, and throws the first `ContentError`.
  void CheckAll() const;

 private:
  friend class Engine;
  friend class SceneObject;

  struct Pending {
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    std::string pathToLoad;  ///< Empty for an unload.
    std::unique_ptr<Scene> built;
    Ref<Scene> toUnload;
    std::int64_t askedInFrame = 0;
  };

  void ListBuildScenes();
  /// Loads the start-up scene at once and makes it active.
  void OpenStartScene();
  /// Takes the oldest load or unload one step further; true when that finished it.
  bool Advance();
  bool AdvanceLoad(Pending& load);
  SceneOperationPtr Ask(Pending pending);
  Scene& Open(std::unique_ptr<Scene> scene);
  void Close(Scene& scene);
  void CloseAll();
  SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
  void DestroyMarked();

  Engine& engine_;
  std::vector<SceneReference> buildScenes_;
  std::unique_ptr<Scene> lasting_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  Ref<Scene> active_;
  Relay<Ref<Scene>, Ref<Scene>> onActiveChanged_;
  std::deque<Pending> pending_;
  std::vector<Ref<SceneObject>> marked_;  ///< To be destroyed at the end of the frame.
};

}  // namespace engine
