#pragma once

namespace engine {
class TypeRegistry;
}

namespace TavikData {

/// The events, decorators and components, and the families of the engine's value types.
void RegisterChannelTypes(engine::TypeRegistry& types);

}  // namespace TavikData
