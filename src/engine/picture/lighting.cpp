/*
 * Passes an atmosphere's light and fog to the engine's picture as copies, and a blob shadow as a
 * pointer that stays listed until the shadow is disabled.
 */
#include "engine/picture/lighting.h"

#include "engine/engine.h"
#include "engine/picture/picture.h"

namespace engine {

void Fog::Describe(Type<Fog>& type) {
  type.Field("color", &Fog::color).Field("start", &Fog::start).Field("end", &Fog::end);
}

void Fog::Check(const Node& node) const {
  if (end <= start) node.Fail("the fog must end beyond its start");
}

void Light::Describe(Type<Light>& type) {
  type.Field("direction", &Light::direction)
      .Field("sun", &Light::sun)
      .Field("above", &Light::above)
      .Field("below", &Light::below);
}

void Atmosphere::Describe(Type<Atmosphere>& type) {
  type.Field("light", &Atmosphere::light).Field("fog", &Atmosphere::fog);
}

void Atmosphere::OnEnable() {
  if (light) engine().picture().light = *light;
  if (fog) engine().picture().fog = *fog;
}

void BlobShadow::Describe(Type<BlobShadow>& type) {
  type.Field("offset", &BlobShadow::offset).Field("radius", &BlobShadow::radius);
}

void BlobShadow::OnEnable() { engine().picture().shadows_.push_back(this); }

// Erasing keeps the others in the order they were enabled, so those running longest stay at the
// front of the list.
void BlobShadow::OnDisable() { std::erase(engine().picture().shadows_, this); }

}  // namespace engine
