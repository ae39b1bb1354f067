/*
 * Declares the call that registers the feedback types; a forward declaration spares includers the
 * registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace vaultrix {

void RegisterFeedbackTypes(engine::TypeRegistry& types);

}  // namespace vaultrix
