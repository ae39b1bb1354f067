/*
 * Holds the loaded scenes and takes objects through their lives, from placing to freeing. Loads
 * and unloads queue in `pending_`, and `Advance` works on the front one alone: a load is built in
 * one step and opened in the next, where its objects begin to run. New objects go below a given
 * parent or into the active scene, for which `lasting_` stands in when none is active. Objects
 * marked by `Destroy` wait until `DestroyMarked` ends and frees them.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/content/app_settings.h"
#include "engine/engine.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

/// The progress of a load whose objects are built and wait for their creation.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

Scenes::Scenes(Engine& engine)
    : engine_(engine), lasting_(std::make_unique<Scene>(SceneReference())) {
  // It is open from the start and stays out of `loaded_`, so lookups by path or name don't find
  // it.
  lasting_->open_ = true;
}

Scenes::~Scenes() = default;

SceneOperationPtr Scenes::Load(std::string_view path) {
  return Ask({.pathToLoad = std::string(path)});
}

SceneOperationPtr Scenes::Unload(Scene& scene) { return Ask({.toUnload = scene}); }

SceneOperationPtr Scenes::Ask(Pending pending) {
  pending.askedInFrame = engine_.time().frame();
  return pending_.emplace_back(std::move(pending)).operation;
}

std::vector<Scene*> Scenes::loaded() const {
  std::vector<Scene*> scenes;
  scenes.reserve(loaded_.size());
  for (const auto& scene : loaded_) scenes.push_back(scene.get());
  return scenes;
}

Scene* Scenes::FindByPath(std::string_view path) const {
  for (const auto& scene : loaded_) {
    if (scene->path() == path) return scene.get();
  }
  return nullptr;
}

Scene* Scenes::FindByName(std::string_view name) const {
  for (const auto& scene : loaded_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

Scene& Scenes::active() const { return active_ ? *active_ : *lasting_; }

void Scenes::SetActive(Scene& scene) {
  if (active_.get() == &scene) return;
  const Ref<Scene> previous = std::exchange(active_, scene);
  onActiveChanged_.Dispatch(previous, scene);
}

SceneObject& Scenes::Create(std::string name) {
  SceneObject& object = Place(std::make_unique<SceneObject>(engine_, std::move(name)), nullptr);
  object.RefreshActivity();
  return object;
}

// The placement is set before the refresh, so the calls made there see it. After-load hooks run
// earlier, in `Place`, and still see the original's local placement.
SceneObject& Scenes::Copy(const SceneObject& original, Vector3 position, Quaternion rotation,
                          SceneObject* parent) {
  SceneObject& copy = Place(SceneBuilder(engine_).Copy(original), parent);
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  copy.RefreshActivity();
  return copy;
}

SceneObject& Scenes::Copy(const Template& original, SceneObject* parent) {
  SceneObject& copy = Place(SceneBuilder(engine_).Copy(original.root()), parent);
  copy.RefreshActivity();
  return copy;
}

SceneObject& Scenes::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject& placed =
      parent != nullptr ? parent->AddChild(std::move(object)) : active().AddRoot(std::move(object));
  placed.FinishLoading();
  return placed;
}

void Scenes::MoveToScene(SceneObject& object, Scene& scene) {
  object.SetParent(nullptr);
  if (object.scene() != &scene) scene.AddRoot(object.Detach()).RefreshActivity();
}

std::vector<SceneObject*> Scenes::roots() const {
  std::vector<SceneObject*> roots = lasting_->roots();
  for (const auto& scene : loaded_) {
    for (const auto& root : scene->roots_) roots.push_back(root.get());
  }
  return roots;
}

SceneObject* Scenes::FindObject(std::string_view name) const {
  for (SceneObject* root : roots()) {
    if (SceneObject* found = root->name() == name ? root : root->FindChild(name)) return found;
  }
  return nullptr;
}

int Scenes::objectCount() const {
  int count = 0;
  for (SceneObject* root : roots()) {
    root->ForEachInHierarchy(Search::IncludeInactive, [&](const SceneObject&) { ++count; });
  }
  return count;
}

void Scenes::CheckAll() const {
  for (const SceneReference& scene : buildScenes_) SceneBuilder(engine_).BuildScene(scene);
}

void Scenes::ListBuildScenes() {
  for (const char* folder : {"environments", "levels", "scenes"}) {
    for (const std::string& file : engine_.content().List(folder)) {
      buildScenes_.push_back(SceneReference::To(file.substr(0, file.rfind('.'))));
    }
  }
  // Puts the start scene first and leaves the rest in the order of listing.
  std::stable_partition(buildScenes_.begin(), buildScenes_.end(), [&](const SceneReference& scene) {
    return scene.scenePath == engine_.app().startScene;
  });
}

void Scenes::OpenStartScene() {
  const std::string& path = engine_.app().startScene;
  if (!path.empty()) Open(SceneBuilder(engine_).BuildScene(SceneReference::To(path)));
}

// One step a frame, so that building a scene and creating its objects never stall the same one.
bool Scenes::Advance() {
  // Nothing happens in the frame of the asking. With one call a frame, a load asked for in frame
  // 10 is built in 11 at progress 0.9 and opened in 12, or is done in 11 if the build failed.
  if (pending_.empty() || pending_.front().askedInFrame == engine_.time().frame()) return false;
  Pending& next = pending_.front();
  // If the scene has gone by now, there is nothing to close and the request just finishes.
  if (next.toUnload) Close(*next.toUnload);
  if (!next.pathToLoad.empty() && !AdvanceLoad(next)) return false;
  next.operation->progress_ = 1;
  next.operation->done_ = true;
  pending_.pop_front();
  return true;
}

bool Scenes::AdvanceLoad(Pending& load) {
  if (load.built) {
    Open(std::move(load.built));
    return true;
  }
  engine_.log().Guard({}, [&] {
    load.built = SceneBuilder(engine_).BuildScene(SceneReference::To(load.pathToLoad));
  });
  load.operation->progress_ = kBuiltProgress;
  // A failed build leaves `built` empty, which ends the request without opening a scene.
  return !load.built;
}

Scene& Scenes::Open(std::unique_ptr<Scene> built) {
  Scene& scene = *loaded_.emplace_back(std::move(built));
  if (!active_) active_ = scene;
  // Roots go by `open_` when their activity is worked out, so it must be set first. The hooks of
  // all roots run before any flag is worked out here, and the flags are set before `MakeCalls`, so
  // its first call meets a whole scene.
  scene.open_ = true;
  std::vector<Ref<Component>> components;
  for (const auto& root : scene.roots_) root->FinishLoading();
  for (const auto& root : scene.roots_) root->UpdateActivity(components);
  SceneObject::MakeCalls(components);
  return scene;
}

void Scenes::Close(Scene& scene) {
  scene.open_ = false;  // Whatever the last calls still add to it never comes to life.
  const auto isEnding = [](const auto& root) { return root->ending_; };
  // A last call may add new roots, which aren't ending yet, so this goes on until every root is.
  while (!std::ranges::all_of(scene.roots_, isEnding)) {
    const std::vector<SceneObject*> roots = scene.roots();
    SceneObject::End(roots);
    // One that a last call has moved to another scene has ended all the same.
    for (SceneObject* root : roots) {
      if (root->scene() != &scene) root->Destroy();
    }
  }
  // Must be asked before the next line frees a loaded scene.
  const bool wasActive = active_.get() == &scene;
  std::erase_if(loaded_, [&](const auto& held) { return held.get() == &scene; });
  if (wasActive && !loaded_.empty()) {
    engine_.log().Guard({}, [&] { SetActive(*loaded_.front()); });
  }
}

void Scenes::CloseAll() {
  pending_.clear();
  // With no active scene, closing picks no successor, and objects that last calls create go to
  // `lasting_`, which is closed last and so still ends them.
  active_ = nullptr;
  lasting_->open_ = false;
  while (!loaded_.empty()) Close(*loaded_.back());
  Close(*lasting_);
  lasting_->roots_.clear();
}

void Scenes::DestroyMarked() {
  // A last call may destroy more.
  while (!marked_.empty()) {
    // Takes the batch out first, so that objects marked during `End` go into a new list and not
    // into the one being walked.
    for (const Ref<SceneObject>& object : std::exchange(marked_, {})) {
      // Gone already if it was marked twice or an ancestor went first.
      if (!object) continue;
      SceneObject::End({object.get()});
      object->Detach().reset();
    }
  }
}

}  // namespace engine
