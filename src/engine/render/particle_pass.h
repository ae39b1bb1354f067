#pragma once

#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/view.h"

namespace engine {

class Particles;

/// Draws every particle in sight with one call, hidden by what is solid and hiding nothing.
class ParticlePass {
 public:
  ParticlePass();

  void Draw(Gpu& gpu, const CameraView& view, const Particles& systems);

 private:
  /// The inputs of "particle.glsl".
  struct Quad {
    Vector3 center;
    Vector3 across;  ///< From the centre to the middle of one side,
    Vector3 along;   ///< and of the next.
    Color color;
    float sprite;
    float glow;
  };

  static Quad ToQuad(const Particle& particle, const ParticleEffect& effect,
                     const CameraView& view);

  std::vector<Particle> particles_;
  std::vector<Quad> quads_;
  Buffer buffer_;
  VertexArrayHandle inputs_;
};

}  // namespace engine
