/*
 * Draws the particles in view as one instanced call of four-cornered strips. Each system hands
 * over its particles, which are turned into a centre, two half-edges, a colour and sprite data on
 * the CPU. Depth is tested but not written, so particles hide behind the world but not behind each
 * other.
 */
#include "engine/render/particle_pass.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// How dark paper gets when it is seen edge on.
constexpr float kEdgeShade = 0.6f;

bool InSight(const ParticleSystem& system, const CameraView& view) {
  if (!system.effect) return false;
  const ParticleEffect& effect = *system.effect;
  const Vector3 position = system.transform().position();
  if (glm::distance(position, view.position) > effect.viewDistance) return false;
  // A trail may be anywhere that its emitter has been.
  return effect.worldSpace || view.Sees({position, Vector3{effect.Reach()}});
}

}  // namespace

ParticlePass::ParticlePass() {
  glBindVertexArray(inputs_.id());
  // The layout can be recorded before there is any data, because Fill replaces the storage but
  // keeps the buffer's name. The sizes add up to the 15 floats of a Quad, with sprite and glow
  // sharing the last input.
  BindInputs(buffer_, {.sizes = {3, 3, 3, 4, 2}, .perInstance = true});
}

void ParticlePass::Draw(Gpu& gpu, const CameraView& view, const Particles& systems) {
  quads_.clear();
  for (const Ref<ParticleSystem>& system : systems.playing()) {
    if (!system || !InSight(*system, view)) continue;
    // Collected anew for each system, because ToQuad needs the effect that the particles belong
    // to.
    particles_.clear();
    system->Collect(particles_);
    for (const Particle& particle : particles_) {
      quads_.push_back(ToQuad(particle, *system->effect, view));
    }
  }
  if (quads_.empty()) return;

  gpu.Use("particle");
  Gpu::SetBlend(Blend::Alpha);
  Gpu::SetDepth(Gpu::Depth::Test);
  Gpu::SetDoubleSided(true);
  glBindVertexArray(inputs_.id());
  buffer_.Fill(quads_);
  gpu.Draw(GL_TRIANGLE_STRIP, 0, 4, static_cast<int>(quads_.size()));
}

ParticlePass::Quad ParticlePass::ToQuad(const Particle& particle, const ParticleEffect& effect,
                                        const CameraView& view) {
  Vector3 across = view.right;
  Vector3 along = view.up;
  Quaternion turn = kNoRotation;
  Color color = particle.color;
  switch (effect.facing) {
    case ParticleFacing::Camera:
      turn = TurnAbout(view.forward, particle.angle);
      break;
    case ParticleFacing::Motion:
      along = Normalized(particle.velocity);
      // Perpendicular to both the motion and the line of sight, so the quad stretches along its
      // path while turning its face to the camera as far as it can.
      across = Normalized(glm::cross(along, particle.position - view.position));
      break;
    case ParticleFacing::Ground:
      across = kRight;
      along = kForward;
      turn = TurnAbout(kUp, particle.angle);
      break;
    case ParticleFacing::Tumble: {
      turn = TurnAbout(particle.axis, particle.angle);
      // An unturned quad faces the camera, so this is 1 face on and 0 edge on. The absolute value
      // treats both sides alike. Halfway, at 0.5, the shade is 0.8.
      const float faceOn = std::abs(glm::dot(Rotate(turn, view.forward), view.forward));
      const float shade = Lerp(kEdgeShade, 1.0f, faceOn);
      color = color * Color{shade, shade, shade, 1};
      break;
    }
  }
  // Edges are measured from the centre: size 2 with aspect 3 gives half-edges of 1 and 3, a quad 2
  // wide and 6 long.
  const float half = particle.size / 2;
  return {.center = particle.position,
          .across = Rotate(turn, across) * half,
          .along = Rotate(turn, along) * (half * effect.aspect),
          .color = color,
          .sprite = static_cast<float>(effect.sprite),
          .glow = effect.glow};
}

}  // namespace engine
