/*
 * Builds hierarchies of objects from content descriptions, or by copying one that exists. A build
 * goes in two passes: the first makes objects and components, reads names and placements at once
 * and puts each component's record in `unread_`; the second, `ReadFields`, fills the fields when
 * the whole hierarchy stands. A copy is split likewise into shape and fields. `objectCount_` runs
 * on through the life of a builder, so each file needs a new one.
 */
#include "engine/scene/scene_builder.h"

#include "engine/content/templates.h"
#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

/// Repeats of repeats could otherwise fill the memory from a few lines.
constexpr int kMostObjectsPerFile = 50'000;

/// The "repeat" of an object's description.
struct Repeat {
  static void Describe(Type<Repeat>& type) {
    type.Field("count", &Repeat::count)
        .Field("step", &Repeat::step)
        .Field("turn", &Repeat::turn)
        .Field("arc", &Repeat::arc);
  }

  void Check(const Node& node) const {
    if (count < 1) node.Fail("the count must be at least 1");
  }

  // Called for indexes from 1 up, so `count` is at least 2 here and the division is never by zero.
  // The arc is a parabola, 0 at both ends and full in the middle: with a count of 5, the indexes 1
  // to 4 get 0.75, 1, 0.75 and 0 of it.
  void Place(Transform& transform, int index) const {
    const auto steps = static_cast<float>(index);
    const float along = steps / static_cast<float>(count - 1);
    const float bend = 4 * along * (1 - along);
    transform.setLocalPosition(transform.localPosition() + step * steps + arc * bend);
    transform.setLocalRotation(FromEuler(turn * steps) * transform.localRotation());
  }

  int count = 1;
  Vector3 step{0};
  Vector3 turn{0};
  Vector3 arc{0};
};

template <Plain T>
T Read(const Node& node) {
  T value{};
  ReadPlain(node, value);
  return value;
}

Component* FindByTypeName(SceneObject& object, std::string_view typeName) {
  Component* found = nullptr;
  object.ForEachInHierarchy(Search::IncludeInactive, [&](const SceneObject& candidate) {
    for (const auto& component : candidate.components()) {
      if (found == nullptr && component->typeName() == typeName) found = component.get();
    }
  });
  return found;
}

// Each part of the path is looked up at any depth below the one before, and only its first match
// is followed. "Arm/Hand" fails if the first "Arm" has no "Hand" below it, even when a second one
// has.
SceneObject& FindDescendant(SceneObject& object, std::string_view path, const Node& place) {
  const size_t slash = path.find('/');
  SceneObject* child = object.FindChild(path.substr(0, slash));
  if (child == nullptr) place.Fail(fmt::format("there is no object \"{}\"", path));
  return slash == std::string_view::npos ? *child
                                         : FindDescendant(*child, path.substr(slash + 1), place);
}

}  // namespace

std::unique_ptr<Scene> SceneBuilder::BuildScene(const SceneReference& reference) {
  const auto document = engine_.content().Parse(reference.scenePath + ".json");
  document->root().AllowOnly({"objects"});
  auto scene = std::make_unique<Scene>(reference);
  for (auto& root : BuildList(document->root().Require("objects"))) scene->AddRoot(std::move(root));
  ReadFields();
  return scene;
}

std::unique_ptr<SceneObject> SceneBuilder::BuildTemplate(const Node& description) {
  if (const auto repeat = description.Find("repeat")) repeat->Fail("a template has one root");
  std::unique_ptr<SceneObject> root = BuildObject(description);
  ReadFields();
  return root;
}

std::vector<std::unique_ptr<SceneObject>> SceneBuilder::BuildList(const Node& descriptions) {
  std::vector<std::unique_ptr<SceneObject>> objects;
  for (const Node& description : descriptions.items()) {
    Repeat repeat;
    if (const auto node = description.Find("repeat")) ReadValue(*node, repeat, {engine_, nullptr});
    for (int index = 0; index < repeat.count; ++index) {
      // Builds the whole description anew for each repeat, children included, so nested repeats
      // multiply: 10 within 10 make 100 of the inner objects.
      objects.push_back(BuildObject(description));
      if (index > 0) repeat.Place(objects.back()->transform(), index);
    }
  }
  return objects;
}

std::unique_ptr<SceneObject> SceneBuilder::BuildObject(const Node& description) {
  description.AllowOnly({"name", "template", "active", "layer", "position", "rotation", "scale",
                         "components", "children", "set", "repeat"});
  const auto templatePath = description.Find("template");
  std::unique_ptr<SceneObject> object = templatePath
                                            ? Copy(engine_.templates().Built(*templatePath).root())
                                            : std::make_unique<SceneObject>(engine_, "");
  // Objects copied from a template count as well, since `CopyShape` raises the same counter.
  if (++objectCount_ > kMostObjectsPerFile) description.Fail("the file makes too many objects");

  // From here the order matters: the description's own values replace those of the template, and
  // "set" comes last, so that it can reach the components and children just added.
  ReadBasics(*object, description);
  if (const auto components = description.Find("components")) {
    for (const Node::Member& entry : components->members()) AddComponents(*object, entry);
  }
  if (const auto children = description.Find("children")) {
    for (auto& child : BuildList(*children)) object->AddChild(std::move(child));
  }
  if (const auto overrides = description.Find("set")) {
    for (const Node::Member& entry : overrides->members()) Override(*object, entry);
  }
  return object;
}

// Touches just the keys that are there, so a copied template keeps its other values.
void SceneBuilder::ReadBasics(SceneObject& object, const Node& record) const {
  Transform& transform = object.transform();
  for (const auto& [key, value] : record.members()) {
    if (key == "name") object.name_ = value.AsText();
    if (key == "active") object.active_ = value.AsBool();
    if (key == "layer") object.layer_ = engine_.layers().Read(value);
    if (key == "position") transform.setLocalPosition(Read<Vector3>(value));
    if (key == "rotation") transform.setLocalRotation(Read<Quaternion>(value));
    if (key == "scale") transform.setLocalScale(Read<Vector3>(value));
  }
}

// One record makes one component, and a list makes one for each of its records, all of the same
// type.
void SceneBuilder::AddComponents(SceneObject& object, const Node::Member& entry) {
  const RegisteredType& type = engine_.types().Named(entry.key, entry.value);
  for (const Node& record : entry.value.IsList() ? entry.value.items() : std::vector{entry.value}) {
    std::unique_ptr<Component> component = type.Make<Component>(engine_);
    if (!component) entry.value.Fail(fmt::format("{} is no component", entry.key));
    unread_.push_back({&object.Attach(std::move(component), type), record});
  }
}

// A key is a type name, or a path and a type name: "Arm/Hand:Light" goes to the first `Light` on
// or below "Hand", and "Light" alone starts at the object itself. "Object" entries take effect at
// once, so after one that renames an object, later paths must use the new name.
void SceneBuilder::Override(SceneObject& object, const Node::Member& entry) {
  const size_t colon = entry.key.rfind(':');
  const bool hasPath = colon != std::string_view::npos;
  SceneObject& holder =
      hasPath ? FindDescendant(object, entry.key.substr(0, colon), entry.value) : object;
  const std::string_view typeName = hasPath ? entry.key.substr(colon + 1) : entry.key;

  if (typeName == "Object") {
    entry.value.AllowOnly({"name", "active", "layer", "position", "rotation", "scale"});
    return ReadBasics(holder, entry.value);
  }
  Component* component = FindByTypeName(holder, typeName);
  if (component == nullptr) entry.value.Fail(fmt::format("there is no {} to set", typeName));
  // Queued behind the component's own record and those of inner "set" entries, so the outermost
  // value is read last.
  unread_.push_back({component, entry.value});
}

void SceneBuilder::ReadFields() {
  for (const auto& [component, record] : unread_) {
    component->type_->Read(*component, record, {engine_, component->object_}, "enabled");
    if (const auto enabled = record.Find("enabled")) component->enabled_ = enabled->AsBool();
  }
  unread_.clear();
}

// `copying` must know each original with its copy before the first field is copied, since a field
// may refer to any part of the hierarchy, also to a later one.
std::unique_ptr<SceneObject> SceneBuilder::Copy(const SceneObject& original) {
  Copying copying;
  std::vector<CopiedComponent> components;
  std::unique_ptr<SceneObject> root = CopyShape(original, copying, components);
  for (const auto& [from, to] : components) to->type_->Copy(*from, *to, copying);
  return root;
}

// Scene, watching and activity aren't taken over: the copy starts without a scene, and its
// activity is worked out only once it has been placed.
std::unique_ptr<SceneObject> SceneBuilder::CopyShape(const SceneObject& original, Copying& copying,
                                                     std::vector<CopiedComponent>& components) {
  auto object = std::make_unique<SceneObject>(engine_, original.name_);
  ++objectCount_;
  object->active_ = original.active_;
  object->layer_ = original.layer_;
  object->transform_.CopyLocalPlacement(original.transform_);
  copying.Add(original, *object);
  copying.Add(original.transform_, object->transform_);

  for (const auto& component : original.components_) {
    const RegisteredType& type = *component->type_;
    Component& copy = object->Attach(type.Make<Component>(engine_), type);
    copy.enabled_ = component->enabled_;
    copying.Add(*component, copy);
    components.push_back({component.get(), &copy});
  }
  for (const auto& child : original.children_) {
    object->AddChild(CopyShape(*child, copying, components));
  }
  return object;
}

}  // namespace engine
