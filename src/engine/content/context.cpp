/*
 * Resolves the names that content uses for references, walking object paths from the holder and
 * passing other names to the assets or templates. A name that leads nowhere fails at its node, so
 * callers always get a valid reference.
 */
#include "engine/content/context.h"

#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/core/type_name.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

SceneObject* FindAtOrBelow(SceneObject& object, std::string_view name) {
  return object.name() == name ? &object : object.FindChild(name);
}

// What lies below the holder comes first, so a child wins over a holder of the same name. Then
// each ancestor is tried with all below it, and last the roots of the scene, if there is one.
SceneObject* FindNearest(SceneObject& holder, std::string_view name) {
  if (SceneObject* found = holder.FindChild(name)) return found;
  for (SceneObject* scope = &holder; scope != nullptr; scope = scope->parent()) {
    if (SceneObject* found = FindAtOrBelow(*scope, name)) return found;
  }
  if (holder.scene() == nullptr) return nullptr;
  for (SceneObject* root : holder.scene()->roots()) {
    if (SceneObject* found = FindAtOrBelow(*root, name)) return found;
  }
  return nullptr;
}

// The first match counts: the object itself, its transform, then its components in order.
Referable* FindPart(SceneObject& object, Reading::Filter accepts) {
  if (accepts(object)) return &object;
  if (accepts(object.transform())) return &object.transform();
  for (const auto& component : object.components()) {
    if (accepts(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace

SceneObject& Reading::FindObject(const Node& path) const {
  if (holder_ == nullptr) path.Fail("an asset can't refer to an object of a scene");
  const std::string_view text = path.AsText();
  SceneObject* found = holder_;
  // For "../Door" the start goes from 0 to 3 to 8, past the 7 characters, and the loop ends. The
  // `<=` lets a trailing slash yield an empty name, which is refused.
  for (size_t start = 0; found != nullptr && start <= text.size();) {
    const std::string_view name = text.substr(start, text.find('/', start) - start);
    if (name.empty()) {
      found = nullptr;
    } else if (name == "..") {
      found = found->parent();
    } else if (name != ".") {
      // Only the first name is searched for outwards; after "./" or "../" a name must be below the
      // object reached.
      found = start == 0 ? FindNearest(*found, name) : found->FindChild(name);
    }
    start += name.size() + 1;
  }
  if (found == nullptr) path.Fail(fmt::format("there is no object \"{}\"", text));
  return *found;
}

Referable& Reading::FindTarget(const Node& name, const std::type_info& type, Filter accepts,
                               bool isAsset) const {
  Referable* target = nullptr;
  if (isAsset) {
    target = engine_.assets().Link(name.AsText(), accepts);
  } else if (type == typeid(Template)) {
    target = engine_.templates().Find(name.AsText());
  } else {
    target = FindPart(FindObject(name), accepts);
  }
  if (target == nullptr) {
    name.Fail(fmt::format("there is no {} \"{}\"", TypeName(type), name.AsText()));
  }
  return *target;
}

}  // namespace engine
