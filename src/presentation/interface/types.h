/*
 * Declares the one function that enters the interface types in a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace vaultrix {

void RegisterInterfaceTypes(engine::TypeRegistry& types);

}  // namespace vaultrix
