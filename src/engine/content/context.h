#pragma once

// What a field needs to know while it is read, copied or made ready.

#include <functional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/ref.h"

namespace engine {

class Asset;
class Component;
class Engine;
class SceneObject;

/// The surroundings of the field that is being read.
class Reading {
 public:
  /// `holder` is the object that carries the field; null for a field of an asset.
  Reading(Engine& engine, SceneObject* holder) : engine_(engine), holder_(holder) {}

  Engine& engine() const { return engine_; }
  SceneObject* holder() const { return holder_; }

  /// The object that a path in content names, looked for from the holder outwards.
  SceneObject& FindObject(const Node& path) const;

  /// Whether a thing is of the class that a reference needs.
  using Filter = bool (*)(const Referable&);
  /// The asset, template, object, transform or component of class `type` that `name` names.
  Referable& FindTarget(const Node& name, const std::type_info& type, Filter accepts,
                        bool isAsset) const;

 private:
  Engine& engine_;
  SceneObject* holder_;
};

/// Points the references inside a copied hierarchy at the copy's own parts.
class Copying {
 public:
  void Add(const Referable& original, Referable& copy) { copies_[&original] = &copy; }

  /// The copy of `target` if it was copied, else `target` itself.
  template <class T>
  Ref<T> Redirect(const Ref<T>& target) const {
    const auto copy = copies_.find(target.referable());
    return copy == copies_.end() ? target : Ref<T>(static_cast<T*>(copy->second));
  }

 private:
  std::unordered_map<const Referable*, Referable*> copies_;
};

/// Handed to `AfterLoad(const Loaded&)` of each record that has one, once every field of its
/// scene, copy or set of assets is filled and before any creation or enable call.
struct Loaded {
  Engine& engine;
  Component* owner = nullptr;  ///< The component that holds the record; null in an asset.
  std::string_view field;      ///< The name of the field that holds the record.
};

}  // namespace engine
