/*
 * Looks up registered classes by content name or C++ type, and lends their instances to the
 * type-erased field code. The map by name owns the entries and the one by class points into it.
 */
#include "engine/content/type_registry.h"

#include <stdexcept>

#include "engine/engine.h"

namespace engine {

void RegisteredType::Read(Referable& instance, const Node& record, const Reading& reading,
                          std::string_view ignoredKey) const {
  // The cast to void* yields the address of the complete object, which the fields cast back to
  // their own class; the address of the Referable part could differ.
  info().Read(dynamic_cast<void*>(&instance), record, reading, ignoredKey);
  // Checks see the values only after all fields are read.
  if (check_ != nullptr) check_(instance, record);
}

void RegisteredType::Copy(const Referable& from, Referable& to, const Copying& copying) const {
  info().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), copying);
}

void RegisteredType::AfterLoad(Referable& instance, const Loaded& loaded) const {
  info().AfterLoad(dynamic_cast<void*>(&instance), loaded);
}

const RegisteredType& TypeRegistry::Named(std::string_view name, const Node& place) const {
  const auto found = byName_.find(name);
  if (found == byName_.end()) place.Fail(fmt::format("unknown type \"{}\"", name));
  return found->second;
}

const RegisteredType& TypeRegistry::Of(const std::type_info& type) const {
  const auto found = byClass_.find(type);
  if (found == byClass_.end()) throw std::logic_error(TypeName(type) + " is not registered");
  return *found->second;
}

void TypeRegistry::Insert(const std::type_info& id, RegisteredType type) {
  // A class keeps its first registration; adding it again, even under another name, changes
  // nothing.
  if (byClass_.contains(id)) return;
  const std::string name = type.name();
  const auto [entry, isNew] = byName_.emplace(name, std::move(type));
  if (!isNew) throw std::logic_error("Two types are registered as " + name);
  // Map nodes stay put, so this pointer survives later insertions.
  byClass_[id] = &entry->second;
}

const TypeRegistry& TypesOf(const Reading& reading) { return reading.engine().types(); }

}  // namespace engine
