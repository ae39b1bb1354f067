/*
 * Computes particles directly from a seed and an age instead of stepping them through time. BornBy
 * and BirthTime say which particles exist and since when; Evaluate then draws a particle's traits
 * from its seed and places it with a closed formula. Check rejects settings that this arithmetic
 * or the limit on living particles can't take, and Reach bounds how far particles travel.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kMostAlive = 2000;
/// Stands in for no drag, which the closed form of the motion can't take.
constexpr float kLeastDrag = 0.01f;

/// Where a particle starts and the way it leaves, in the emitter's axes.
struct Launch {
  Vector3 position;
  Vector3 direction;
};

Vector2 PointOnCircle(Random& random) {
  const float turn = random.Between(0, 2 * kPi);
  return {std::cos(turn), std::sin(turn)};
}

/// Evenly spread over the directions within `degrees` of +z.
Vector3 DirectionWithin(float degrees, Random& random) {
  // Equal steps in z cover equal areas of a sphere, so drawing z evenly spreads the directions
  // evenly. For 180 degrees z runs from -1 to 1, the whole sphere.
  const float z = random.Between(std::cos(Radians(degrees)), 1);
  // Rounding could push 1 - z * z just below 0, and its square root would be NaN.
  return {PointOnCircle(random) * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

Launch DrawLaunch(const ParticleEffect& effect, Random& random) {
  switch (effect.shape) {
    case EmitterShape::Sphere: {
      const Vector3 direction = DirectionWithin(180, random);
      // The cube root spreads the points evenly through the volume: a fraction of 0.125 lands at
      // half the radius, within which lies an eighth of the sphere.
      return {direction * (effect.radius * std::cbrt(random.Fraction())), direction};
    }
    case EmitterShape::Cone: {
      // On a disc the square root does the same for area: a fraction of 0.25 lands at half the
      // radius.
      const float distance = effect.radius * std::sqrt(random.Fraction());
      return {{PointOnCircle(random) * distance, 0}, DirectionWithin(effect.angle, random)};
    }
    case EmitterShape::Circle: {
      const Vector2 point = PointOnCircle(random);
      const Vector3 outwards{point.x, 0, point.y};
      const float rise = Radians(effect.angle);
      // An angle of 0 leaves level with the ring, 90 straight up.
      return {outwards * effect.radius, outwards * std::cos(rise) + kUp * std::sin(rise)};
    }
    case EmitterShape::Box:
      break;
  }
  const Vector3 within{random.Fraction(), random.Fraction(), random.Fraction()};
  return {(within - 0.5f) * effect.box, DirectionWithin(effect.angle, random)};
}

float Draw(Vector2 range, Random& random) { return random.Between(range.x, range.y); }

}  // namespace

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
  type.Field("delay", &ParticleEffect::delay)
      .Field("burst", &ParticleEffect::burst)
      .Field("rate", &ParticleEffect::rate)
      .Field("duration", &ParticleEffect::duration)
      .Field("loop", &ParticleEffect::loop)
      .Field("worldSpace", &ParticleEffect::worldSpace)
      .Field("shape", &ParticleEffect::shape)
      .Field("radius", &ParticleEffect::radius)
      .Field("angle", &ParticleEffect::angle)
      .Field("box", &ParticleEffect::box)
      .Field("lifetime", &ParticleEffect::lifetime)
      .Field("speed", &ParticleEffect::speed)
      .Field("gravity", &ParticleEffect::gravity)
      .Field("drag", &ParticleEffect::drag)
      .Field("spin", &ParticleEffect::spin)
      .Field("sprite", &ParticleEffect::sprite)
      .Field("facing", &ParticleEffect::facing)
      .Field("size", &ParticleEffect::size)
      .Field("aspect", &ParticleEffect::aspect)
      .Field("sizeOverLife", &ParticleEffect::sizeOverLife)
      .Field("colors", &ParticleEffect::colors)
      .Field("colorOverLife", &ParticleEffect::colorOverLife)
      .Field("glow", &ParticleEffect::glow)
      .Field("viewDistance", &ParticleEffect::viewDistance);
}

void ParticleEffect::Check(const Node& node) const {
  if (lifetime.x <= 0 || lifetime.y < lifetime.x) node.Fail("lifetime must rise from above 0");
  if (burst < 0 || rate < 0 || drag < 0) node.Fail("burst, rate and drag must not be negative");
  // The most that can overlap is the burst plus what the rate emits during the longest lifetime:
  // 100 + 50 a second * 4 seconds = 300.
  if (static_cast<float>(burst) + rate * lifetime.y > kMostAlive) {
    node.Fail(fmt::format("more than {} particles would be alive at once", kMostAlive));
  }
}

double ParticleEffect::BirthTime(int number) const {
  // Numbers count from 0. With a burst of 10 and a rate of 4, particles 0 to 9 appear at the delay
  // and number 10 a quarter of a second later, which is when BornBy first returns 11.
  return delay + (number < burst ? 0 : (number - burst + 1) / static_cast<double>(rate));
}

int ParticleEffect::BornBy(double seconds) const {
  if (seconds < delay) return 0;
  // Without a loop the count stops growing after the duration: burst 10, rate 4 and duration 2
  // stay at 18. A loop goes on emitting but doesn't repeat the burst.
  const double emitting = loop ? seconds - delay : std::min<double>(seconds - delay, duration);
  return burst + static_cast<int>(emitting * rate);
}

bool ParticleEffect::Evaluate(std::int32_t seed, float age, const EmitterPlacement& emitter,
                              Particle& particle) const {
  // The generator starts afresh from the seed on each call, so a particle keeps its traits at
  // every age. Adding or moving a draw below changes every trait drawn after it.
  Random random(seed);
  const float life = age / Draw(lifetime, random);
  // Leaves the particle untouched when it has died.
  if (life >= 1) return false;

  const Launch launch = DrawLaunch(*this, random);
  const Vector3 launched = Rotate(emitter.rotation, launch.direction) * Draw(speed, random);
  // Under drag the velocity decays from the launch's towards that of a steady fall.
  const float decay = std::max(drag, kLeastDrag);
  // The speed at which drag cancels gravity: gravity 10 and drag 2 settle at 5 downwards. It isn't
  // rotated, since down is the world's and not the emitter's.
  const Vector3 steady = kDown * (gravity / decay);
  // The share of the launch velocity lost so far, 0 at birth and nearing 1. The function expm1
  // keeps its precision where decay * age is tiny and subtracting from 1 would lose digits.
  const float lost = -std::expm1(-decay * age);
  particle.velocity = launched + (steady - launched) * lost;
  // The velocity above integrated over the age; at age 0 both motion terms vanish and the launch
  // point remains.
  particle.position = emitter.position + Rotate(emitter.rotation, launch.position) + steady * age +
                      (launched - steady) * (lost / decay);

  particle.size =
      Draw(size, random) * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
  // Without spin, particles stay upright instead of starting at a random angle.
  particle.angle = spin == Vector2{0} ? 0 : random.Between(0, 360);
  particle.angle += Draw(spin, random) * age;
  if (facing == ParticleFacing::Tumble) particle.axis = DirectionWithin(180, random);
  particle.color = colorOverLife.Evaluate(life);
  // Drawn last, so giving an effect colours doesn't alter its particles' other traits.
  if (!colors.empty()) {
    const int choice = random.Below(0, static_cast<int>(colors.size()));
    particle.color = particle.color * colors[static_cast<size_t>(choice)];
  }
  return true;
}

float ParticleEffect::Reach() const {
  const float start = shape == EmitterShape::Box ? glm::length(box) / 2 : radius;
  const float fastest = std::max(std::abs(speed.x), std::abs(speed.y));
  // Takes the longest life at the fastest speed with gravity pulling the same way, and leaves out
  // drag, which only shortens the path. Start 1, speed 2, gravity 10 and lifetime 2 give 1 + (2 +
  // 10) * 2 = 25, plus the particle's own length.
  return start + (fastest + std::abs(gravity) * lifetime.y / 2) * lifetime.y + size.y * aspect;
}

}  // namespace engine
