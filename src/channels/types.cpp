/*
 * Enters the channel types in the engine's type registry: first a family for each supported value
 * type, then the single events, components and decorators. The contracts of the event classes are
 * checked while compiling.
 */
#include "channels/types.h"

#include "channels/components/event_components.h"
#include "channels/decorators/float_range_decorator.h"
#include "channels/families/families.h"
#include "channels/references/element_reference.h"
#include "channels/references/unbinder.h"
#include "channels/tooling/contracts.h"
#include "channels/tooling/registry.h"
#include "engine/content/type_registry.h"

namespace TavikData {
namespace {

// An event class that loses a required call, or changes its result type, stops the build here.
static_assert(ITavikEvent<EventVar> && ITavikEventMulti<EventMulti> &&
              ITavikEventRefDispatcher<EventDispatcher> &&
              ITavikEventMultiRefWriter<EventMultiDispatcher>);

// Calls RegisterFamily once for each value type, from left to right.
template <class... Values>
void RegisterFamilies(engine::TypeRegistry& types) {
  (RegisterFamily<Values>(types), ...);
}

}  // namespace

void RegisterChannelTypes(engine::TypeRegistry& types) {
  // A further value type needs only an entry in this list.
  RegisterFamilies<bool, int, float, Text, engine::Vector2, engine::Vector3, engine::SceneReference,
                   Ref<engine::SceneObject>, Ref<engine::Transform>>(types);
  types.Add<EventVar>()
      .Add<EventMulti>()
      .Add<DispatchTavikEvent>()
      .Add<ListenTavikEvent>()
      .Add<TavikEventOnLifecycle>()
      .Add<TavikRefUnbinder>()
      .Add<TavikDataRegistry>()
      .Add<TavikFloatRangeDecorator>()
      // The only float variable that runs decorators.
      .Add<TavikVar<float>>("TavikVar<float>");
}

}  // namespace TavikData
