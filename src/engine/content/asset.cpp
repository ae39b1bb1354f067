/*
 * Finds an asset's registered name by its actual class, through the engine that Assets::Adopt must
 * have set.
 */
#include "engine/content/asset.h"

#include "engine/content/type_registry.h"
#include "engine/engine.h"

namespace engine {

const std::string& Asset::typeName() const { return engine_->types().Of(typeid(*this)).name(); }

}  // namespace engine
