/*
 * Keeps the tree of objects and works out which of them run. Objects own their children and
 * components, while `parent_` and `scene_` point back and are kept in step by `Detach`, `AddChild`
 * and `EnterScene`. A change of switch or parent ends in `RefreshActivity`, which first settles
 * the flags of the hierarchy and lists the components concerned, then makes their calls, as a call
 * may change the tree again. Removal is put off: `Destroy` marks an object, and `End` makes the
 * last calls before `Scenes` frees it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/component_calls.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"

namespace engine {

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Action("SetActive", &SceneObject::setActive).Action("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  active_ = active;
  RefreshActivity();
}

SceneObject& SceneObject::root() { return parent_ != nullptr ? parent_->root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_) return;
  // Both ends must be in a scene. The checks come before the first change, so a refusal leaves the
  // tree as it was.
  if (scene_ == nullptr || (parent != nullptr && parent->scene_ == nullptr)) {
    throw std::logic_error("A template's hierarchy can't change");
  }
  for (const SceneObject* above = parent; above != nullptr; above = above->parent_) {
    if (above == this) throw std::logic_error(name_ + " can't become its own descendant");
  }

  // World values must be taken before the move, while the old parent still counts. A world scale
  // of 6 below a new parent of scale 3 becomes a local scale of 2.
  const Vector3 position = transform_.position();
  const Quaternion rotation = transform_.rotation();
  const Vector3 scale = transform_.worldScale();
  if (parent != nullptr) {
    parent->AddChild(Detach());
  } else {
    scene_->AddRoot(Detach());
  }
  if (keep == Keep::WorldPlacement) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    transform_.setLocalScale(
        parent != nullptr ? DivideOrZero(scale, parent->transform_.worldScale()) : scale);
  }
  // Still before the refresh, so `activeInScene` has its old value in these calls. They run within
  // a walk of the tree and must not add or move objects or components.
  ForEachInHierarchy(Search::ActiveOnly, [](const SceneObject& moved) {
    moved.TellWatchers(&Component::OnRearranged);
  });
  RefreshActivity();
}

void SceneObject::setLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) TellWatchers(&Component::OnRearranged);
}

// Goes down before it goes on: a match deep below the first child is found before the second child
// itself.
SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (SceneObject* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void SceneObject::Destroy() {
  if (scene_ == nullptr) throw std::logic_error("A template can't be destroyed");
  engine_.scenes().marked_.emplace_back(this);
}

// These two count first, since a call may add components.
void SceneObject::DeliverContact(const Contact& contact) {
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    // Asked anew for each component, since an earlier call may have disabled it.
    if (components_[i]->running()) components_[i]->Call(&Component::OnContact, contact);
  }
}

void SceneObject::DeliverTrigger(Collider& other) {
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    if (components_[i]->running()) components_[i]->Call(&Component::OnTrigger, other);
  }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw MissingReference(fmt::format("\"{}\" has no {}", name_, TypeName(type)));
}

Component& SceneObject::Attach(const std::type_info& type) {
  const RegisteredType& registered = engine_.types().Of(type);
  return Attach(registered.Make<Component>(engine_), registered);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const RegisteredType& type) {
  component->object_ = this;
  component->type_ = &type;
  component->instanceId_ = engine_.componentCalls().NewInstanceId();
  return *components_.emplace_back(std::move(component));
}

void SceneObject::BringToLife(Component& component) {
  if (scene_ == nullptr) return;
  component.type_->AfterLoad(component, {engine_, &component});
  component.Refresh();
}

// Parents come before children, and each hook has its own guard, so one that throws doesn't keep
// the rest from running.
void SceneObject::FinishLoading() {
  for (const auto& component : components_) {
    engine_.log().Guard(name_, [&] {
      component->type_->AfterLoad(*component, {engine_, component.get()});
    });
  }
  for (const auto& child : children_) child->FinishLoading();
}

// The caller takes ownership, and dropping the result destroys the object. `scene_` stays as it
// was, so going back into the same scene needs no walk.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  transform_.Invalidate();
  return self;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->transform_.Invalidate();
  child->EnterScene(scene_);
  return *children_.emplace_back(std::move(child));
}

void SceneObject::EnterScene(Scene* scene) {
  // A hierarchy shares one scene, so looking at its top is enough.
  if (scene_ == scene) return;
  ForEachInHierarchy(Search::IncludeInactive, [&](SceneObject& object) { object.scene_ = scene; });
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& changed) {
  const bool above =
      parent_ != nullptr ? parent_->activeInScene_ : scene_ != nullptr && scene_->open_;
  const bool active = active_ && above && !ending_;
  // The descendants' flags rest on this one, so when it stays the same theirs do too and the walk
  // can stop.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (const auto& component : components_) changed.emplace_back(*component);
  for (const auto& child : children_) child->UpdateActivity(changed);
}

void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  UpdateActivity(changed);
  // Routines stop before the calls, so none is left running when its component hears of the
  // change.
  if (!activeInScene_ && !changed.empty()) engine_.routines().StopInactive();
  MakeCalls(changed);
}

void SceneObject::MakeCalls(const std::vector<Ref<Component>>& changed) {
  for (const Ref<Component>& component : changed) {
    if (component) component->Refresh();
  }
}

// Switches all the objects off before the first last call. The rounds then go on until one ends
// nothing: if a last call adds a component, round two ends that one and round three finds none.
void SceneObject::End(const std::vector<SceneObject*>& objects) {
  for (SceneObject* object : objects) {
    object->ending_ = true;
    object->RefreshActivity();
  }

  // A last call may move objects out of these hierarchies, which saves them, or into them.
  const auto isDue = [](const Component& component) {
    const SceneObject* above = component.object_;
    while (above != nullptr && !above->ending_) above = above->parent_;
    return above != nullptr && component.life_ != Component::Life::Ended;
  };
  for (bool endedAny = true; std::exchange(endedAny, false);) {
    for (SceneObject* object : objects) {
      for (Component* component : object->FindAllInHierarchy<Component>(Search::IncludeInactive)) {
        if (!isDue(*component)) continue;
        component->End();
        endedAny = true;
      }
    }
  }
}

}  // namespace engine
