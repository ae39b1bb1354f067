/*
 * Passes reads, copies and after-load hooks from a type-erased object to its fields, climbing the
 * chain of base descriptions. Each step up converts the object with toBase_, because a base part
 * may lie at another address than the whole. Lookups by name begin at the class itself, so its own
 * entry hides a base's of the same name, while walks over everything take the base first.
 */
#include "engine/content/type_info.h"

#include "engine/content/assets.h"
#include "engine/engine.h"

namespace engine {

void TypeInfo::Read(void* object, const Node& record, const Reading& reading,
                    std::string_view ignoredKey) const {
  for (const Node::Member& member : record.members()) {
    // With no ignored key given, even a member whose key is empty goes on to ReadField.
    if (!ignoredKey.empty() && member.key == ignoredKey) continue;
    if (!ReadField(object, member, reading)) {
      member.value.Fail(fmt::format("unknown field \"{}\"", member.key));
    }
  }
}

bool TypeInfo::ReadField(void* object, const Node::Member& member, const Reading& reading) const {
  for (const auto& field : fields_) {
    if (field->name() != member.key) continue;
    field->Read(object, member.value, reading);
    return true;
  }
  return base_ != nullptr && base_->ReadField(toBase_(object), member, reading);
}

void TypeInfo::LinkUsualAssets(void* object, Engine& engine) const {
  if (base_ != nullptr) base_->LinkUsualAssets(toBase_(object), engine);
  // Runs after the base's links, so where both name the same member, this class's asset stays. An
  // asset that is not found leaves the member untouched.
  for (const UsualAsset& usual : usualAssets_) {
    if (Asset* asset = engine.assets().Find(usual.name, usual.accepts)) usual.link(object, *asset);
  }
}

void TypeInfo::Copy(const void* from, void* to, const Copying& copying) const {
  // The cast is needed only because toBase_ takes a mutable pointer; the source is just read.
  if (base_ != nullptr) base_->Copy(toBase_(const_cast<void*>(from)), toBase_(to), copying);
  for (const auto& field : fields_) field->Copy(from, to, copying);
}

void TypeInfo::AfterLoad(void* object, const Loaded& loaded) const {
  if (base_ != nullptr) base_->AfterLoad(toBase_(object), loaded);
  for (const auto& field : fields_) field->AfterLoad(object, loaded);
}

bool TypeInfo::HasField(std::string_view name) const {
  for (const auto& field : fields_) {
    if (field->name() == name) return true;
  }
  return base_ != nullptr && base_->HasField(name);
}

const ActionInfo* TypeInfo::FindAction(std::string_view name) const {
  for (const auto& action : actions_) {
    if (action->name() == name) return action.get();
  }
  return base_ != nullptr ? base_->FindAction(name) : nullptr;
}

std::vector<std::string_view> TypeInfo::FieldNames() const {
  auto names = base_ != nullptr ? base_->FieldNames() : std::vector<std::string_view>();
  for (const auto& field : fields_) names.push_back(field->name());
  return names;
}

}  // namespace engine
