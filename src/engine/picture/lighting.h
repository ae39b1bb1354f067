#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades things into one colour with their distance ahead of the camera.
struct Fog {
  static void Describe(Type<Fog>& type);
  void Check(const Node& node) const;

  Color color = kWhite;
  float start = 1e5f;
  float end = 2e5f;  ///< Nothing but fog shows from here on.
};

/// A sun, and the light that comes from all round.
struct Light {
  static void Describe(Type<Light>& type);

  Vector3 direction{0.4f, -0.8f, 0.45f};  ///< In which the sun shines; of any length.
  Color sun{0.4f, 0.38f, 0.34f};
  Color above{0.68f, 0.69f, 0.73f};  ///< Reaches what faces up.
  Color below{0.5f, 0.5f, 0.62f};    ///< Reaches what faces down.
};

/// Sets the picture's light, its fog or both when it is enabled. They stay when it goes.
class Atmosphere final : public Component {
 public:
  static void Describe(Type<Atmosphere>& type);

  std::optional<Light> light;
  std::optional<Fog> fog;

 private:
  void OnEnable() override;
};

/// Darkens a soft disc on whatever lies straight below, so that height can be judged. Only the
/// two that have been running longest are shown.
class BlobShadow final : public Component {
 public:
  static void Describe(Type<BlobShadow>& type);

  Vector3 offset{0};  ///< From the object to the shadow's top, along the world's axes.
  float radius = 0.6f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
