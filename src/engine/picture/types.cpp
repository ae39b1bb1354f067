/*
 * Adds the picture types, from materials and textures to cameras and post volumes, to the registry
 * it is given, and keeps no state itself.
 */
#include "engine/picture/types.h"

#include "engine/content/type_registry.h"
#include "engine/picture/camera.h"
#include "engine/picture/lighting.h"
#include "engine/picture/mesh_renderer.h"
#include "engine/picture/post_effects.h"
#include "engine/picture/texture.h"

namespace engine {

void RegisterPictureTypes(TypeRegistry& types) {
  types.Add<Material>().Add<Mesh>().Add<PostProfile>().Add<Texture>();
  types.Add<Atmosphere>().Add<BlobShadow>().Add<Camera>().Add<MeshRenderer>().Add<PostVolume>();
}

}  // namespace engine
