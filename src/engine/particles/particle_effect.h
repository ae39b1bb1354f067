#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// Where particles start, and which way they leave.
enum class EmitterShape {
  Sphere,  ///< Within `radius`, outwards.
  Cone,    ///< On a disc of `radius` in the xy plane, within `angle` of +z.
  Circle,  ///< On a ring of `radius` in the xz plane, outwards and `angle` upwards.
  Box,     ///< Within `box`, within `angle` of +z.
};
constexpr auto MemberNames(EmitterShape) { return std::array{"Sphere", "Cone", "Circle", "Box"}; }

enum class ParticleSprite { Glow, Disc, Ring, Star, Square };
constexpr auto MemberNames(ParticleSprite) {
  return std::array{"Glow", "Disc", "Ring", "Star", "Square"};
}

enum class ParticleFacing {
  Camera,
  Motion,  ///< Towards the camera, with its long side along its path.
  Ground,  ///< Lying flat.
  Tumble,  ///< Turning about an axis of its own, like paper.
};
constexpr auto MemberNames(ParticleFacing) {
  return std::array{"Camera", "Motion", "Ground", "Tumble"};
}

/// One particle at one moment, in the world.
struct Particle {
  Vector3 position{0};
  Vector3 velocity{0};
  Vector3 axis = kUp;  ///< What it tumbles about.
  float size = 1;
  float angle = 0;
  Color color;
};

/// Where an emitter stands.
struct EmitterPlacement {
  Vector3 position{0};
  Quaternion rotation = kNoRotation;
};

/// How a particle system looks and behaves. Each pair of numbers is a range that every particle
/// draws its own value from. Sizes and distances are world units, whatever the emitter's scale.
class ParticleEffect final : public Asset {
 public:
  static void Describe(Type<ParticleEffect>& type);
  void Check(const Node& node) const;

  /// Seconds after the start at which the particle of that number appears.
  double BirthTime(int number) const;
  /// How many particles have appeared `seconds` after the start.
  int BornBy(double seconds) const;
  /// Works a particle out from nothing but its seed and age, so that nothing is simulated from
  /// frame to frame. False when it has died.
  bool Evaluate(std::int32_t seed, float age, const EmitterPlacement& emitter,
                Particle& particle) const;
  /// No particle gets further than this from where its emitter stood.
  float Reach() const;

  float delay = 0;     ///< Seconds before anything appears.
  int burst = 0;       ///< Particles that appear at once.
  float rate = 0;      ///< Particles a second after that,
  float duration = 0;  ///< for this many seconds,
  bool loop = false;   ///< or until it is stopped.
  /// Particles stay where they were born instead of moving with the emitter.
  bool worldSpace = false;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 0;
  Vector3 box{1};

  Vector2 lifetime{1};
  Vector2 speed{0};
  float gravity = 0;  ///< Downward acceleration.
  float drag = 0;     ///< The rate at which speed is lost, per second.
  Vector2 spin{0};    ///< Degrees a second.

  ParticleSprite sprite = ParticleSprite::Glow;
  ParticleFacing facing = ParticleFacing::Camera;
  Vector2 size{0.2f};
  float aspect = 1;           ///< Length over width.
  Curve sizeOverLife;         ///< Multiplies the size; times are 0..1.
  std::vector<Color> colors;  ///< Each particle takes one; white without any.
  Gradient colorOverLife;     ///< Multiplies the colour.
  float glow = 0;             ///< 0 covers what is behind it, 1 only adds light.
  float viewDistance = 150;   ///< From further away it isn't drawn.
};

}  // namespace engine
