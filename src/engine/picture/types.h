/*
 * Declares the call that makes the picture types known to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPictureTypes(TypeRegistry& types);

}  // namespace engine
