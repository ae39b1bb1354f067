/*
 * Turns the calls written in content into receivers paired with actions, and later runs them.
 * Reading settles the names and checks whether the caller's argument fits the action, so that
 * invoking needs neither a lookup nor a type check. Copying keeps the actions and redirects only
 * the receivers and fixed arguments.
 */
#include "engine/content/callbacks.h"

#include "engine/content/assets.h"
#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::string_view kObjectType = "Object";

Asset& FindAsset(const Node& name, std::string_view type, const Reading& reading) {
  for (Asset* asset : reading.engine().assets().FindAll<Asset>()) {
    if (asset->name() == name.AsText() && asset->typeName() == type) return *asset;
  }
  name.Fail(fmt::format("there is no {} \"{}\"", type, name.AsText()));
}

// An "asset" key wins over "target", and with neither the receiver is the holder or one of its
// components. A field of an asset has no holder, so there the call must name its asset.
Referable& FindReceiver(const Node& call, std::string_view type, const Reading& reading) {
  if (const auto asset = call.Find("asset")) return FindAsset(*asset, type, reading);

  const auto path = call.Find("target");
  SceneObject* object = path ? &reading.FindObject(*path) : reading.holder();
  if (object == nullptr) call.Fail("\"asset\" is missing");
  if (type == kObjectType) return *object;
  for (const auto& component : object->components()) {
    if (component->typeName() == type) return *component;
  }
  // The error points at "target" if it was written, else at the whole call.
  path.value_or(call).Fail(fmt::format("\"{}\" has no {}", object->name(), type));
}

}  // namespace

void CallbackList::Read(const Node& list, const Reading& reading, const std::type_info& argument) {
  calls_.clear();
  for (const Node& call : list.items()) calls_.push_back(ReadCall(call, reading, argument));
}

CallbackList::Call CallbackList::ReadCall(const Node& node, const Reading& reading,
                                          const std::type_info& argument) {
  node.AllowOnly({"target", "asset", "call", "argument"});
  const Node name = node.Require("call");
  const std::string_view text = name.AsText();
  const size_t dot = text.find('.');
  // The first dot splits the text: "Door.Open" gives type "Door" and action "Open".
  if (dot == std::string_view::npos) name.Fail("expected \"Type.Action\"");
  const std::string_view type = text.substr(0, dot);
  const std::string_view action = text.substr(dot + 1);

  const TypeInfo& info =
      type == kObjectType ? TypeOf<SceneObject>() : TypesOf(reading).Named(type, name).info();
  Call call{.target = FindReceiver(node, type, reading), .action = info.FindAction(action)};
  // A component's own type is asked first, then the actions shared by all components.
  if (call.action == nullptr && dynamic_cast<Component*>(call.target.get()) != nullptr) {
    call.action = TypeOf<Component>().FindAction(action);
  }
  if (call.action == nullptr) name.Fail(fmt::format("unknown action \"{}\"", text));

  if (const auto fixed = node.Find("argument")) {
    // Without a fixed argument, the action must take nothing or exactly the type that the list
    // passes on.
    call.fixedArgument = call.action->ReadArgument(*fixed, reading);
  } else if (call.action->parameter() != typeid(void) && call.action->parameter() != argument) {
    node.Fail(fmt::format("\"{}\" needs an \"argument\"", text));
  }
  return call;
}

void CallbackList::CopyFrom(const CallbackList& other, const Copying& copying) {
  calls_ = other.calls_;
  for (Call& call : calls_) {
    call.target = copying.Redirect(call.target);
    // The assignment above shares the argument with the other list, so a redirected one has to be
    // a new object.
    if (call.fixedArgument) call.fixedArgument = call.fixedArgument->Copy(copying);
  }
}

void CallbackList::InvokeAll(const void* argument) const {
  for (const Call& call : calls_) {
    if (!call.target) continue;
    call.action->Invoke(*call.target, call.fixedArgument ? call.fixedArgument->value() : argument);
  }
}

}  // namespace engine
