#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// Whether a search looks at inactive objects. The object that it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A node of a scene: a name, a transform, components and children. `Scenes` makes and copies them.
class SceneObject final : public Owner {
 public:
  static void Describe(Type<SceneObject>& type);

  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;

  Engine& engine() const { return engine_; }
  /// Null in a template.
  Scene* scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// An index into `Layers`.
  int layer() const { return layer_; }
  void setLayer(int layer);

  /// The object's own switch.
  bool active() const { return active_; }
  void setActive(bool active);
  /// It and all its ancestors are active, in a loaded scene.
  bool activeInScene() const { return activeInScene_; }

  SceneObject* parent() const { return parent_; }
  SceneObject& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  SceneObject& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  /// Makes it the last child of `parent`, in that one's scene; with null, a root of its own scene.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
  /// The first descendant of that name, active or not, in hierarchy order.
  SceneObject* FindChild(std::string_view name) const;

  /// Calls `visit` with this object and its descendants in hierarchy order. `visit` must not add,
  /// move or activate objects.
  template <class Visitor>
  void ForEachInHierarchy(Search search, Visitor&& visit) {
    visit(*this);
    for (const auto& child : children_) {
      if (child->active_ || search == Search::IncludeInactive) {
        child->ForEachInHierarchy(search, visit);
      }
    }
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The first component of that class on this object, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// As `Find`, and throws `MissingReference` when there is none.
  template <class T>
  T& Require() const {
    T* match = Find<T>();
    if (match == nullptr) ThrowMissing(typeid(T));
    return *match;
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match != nullptr || parent_ == nullptr ? match : parent_->FindInParents<T>();
  }
  /// The first on this object or its descendants, in hierarchy order.
  template <class T>
  T* FindInHierarchy(Search search = Search::ActiveOnly) const {
    if (T* match = Find<T>()) return match;
    for (const auto& child : children_) {
      if (!child->active_ && search == Search::ActiveOnly) continue;
      if (T* match = child->FindInHierarchy<T>(search)) return match;
    }
    return nullptr;
  }
  /// Every one on this object.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }
  template <class T>
  std::vector<T*> FindAllInHierarchy(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    ForEachInHierarchy(search, [&](const SceneObject& object) { object.Collect(found); });
    return found;
  }

  /// Adds a component of a registered class. `setUp` fills its fields before it is created.
  template <class T>
  T& Add(const std::type_identity_t<std::function<void(T&)>>& setUp = {}) {
    T& component = static_cast<T&>(Attach(typeid(T)));
    if (setUp) setUp(component);
    BringToLife(component);
    return component;
  }

  /// Destroys it with its descendants at the end of the frame. Until then it works as before.
  void Destroy();

  /// From now on its components get `OnMoved` and `OnRearranged`.
  void Watch() { watched_ = true; }
  /// For physics: tells the running components of this object.
  void DeliverContact(const Contact& contact);
  void DeliverTrigger(Collider& other);

 private:
  friend class Scene;
  friend class SceneBuilder;
  friend class Scenes;
  friend class Transform;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Component& Attach(const std::type_info& type);
  Component& Attach(std::unique_ptr<Component> component, const RegisteredType& type);
  void BringToLife(Component& component);
  /// Runs the after-load hooks in the hierarchy.
  void FinishLoading();

  /// Makes that call of its components, if it is watched.
  void TellWatchers(void (Component::*call)()) const {
    if (!watched_) return;
    for (const auto& component : components_) (*component.*call)();
  }
  void TellMoved() const { TellWatchers(&Component::OnMoved); }

  /// Takes it out of its parent or scene.
  std::unique_ptr<SceneObject> Detach();
  /// These make no component calls.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  void EnterScene(Scene* scene);
  /// Brings `activeInScene` up to date and lists the components that this concerns.
  void UpdateActivity(std::vector<Ref<Component>>& changed);
  /// As above, and makes their calls.
  void RefreshActivity();
  static void MakeCalls(const std::vector<Ref<Component>>& changed);
  /// Disables the components in these hierarchies, then makes their last calls.
  static void End(const std::vector<SceneObject*>& objects);

  Engine& engine_;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::string name_;
  int layer_ = 0;
  bool active_ = true;
  bool activeInScene_ = false;
  bool ending_ = false;
  bool watched_ = false;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine
