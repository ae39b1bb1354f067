#pragma once

namespace engine {
class TypeRegistry;
}

namespace vaultrix {

/// Lets content name the runners, the course's pieces and everything else of the race.
void RegisterRaceTypes(engine::TypeRegistry& types);

}  // namespace vaultrix
