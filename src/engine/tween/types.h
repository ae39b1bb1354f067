/*
 * Declares the function that adds the tween components to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

}  // namespace engine
