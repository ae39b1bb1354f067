#pragma once

namespace engine {
class TypeRegistry;
}

namespace vaultrix {

/// Lets content name the components and assets of the game flow. The channels register apart.
void RegisterFlowTypes(engine::TypeRegistry& types);

}  // namespace vaultrix
