#pragma once

#include <optional>

#include "engine/render/gpu/gpu.h"
#include "engine/render/gpu/targets.h"

namespace engine {

class PostProfile;
struct Bloom;
struct ChromaticAberration;
struct Vignette;

/// Brings the drawn world to the screen through a profile's effects. One that changes nothing is
/// skipped, and with none left the world goes to the screen as it is.
class PostPass {
 public:
  /// Leaves the screen as the target. `profile` may be null.
  void Draw(Gpu& gpu, const SampledTarget& world, const PostProfile* profile);

 private:
  struct Targets {
    Targets(PixelSize size, GLenum format);

    TextureTarget world;
    // The bright parts, ever smaller and more blurred.
    TextureTarget bright;
    TextureTarget narrow;
    TextureTarget wide;
    TextureTarget glow;  ///< What the bloom adds to the world.
  };

  /// Draws with one variant of the shader, for the real picture to cover. Drivers compile at the
  /// first draw, which would otherwise stall the first hit or fever of a race.
  void Rehearse(Gpu& gpu, const SampledTarget& world, int variant);
  void DrawEffects(Gpu& gpu, const SampledTarget& world, const Bloom* bloom,
                   const ChromaticAberration* fringe, const Vignette* vignette,
                   const Matrix& grade);
  void DrawGlow(Gpu& gpu, const Bloom& bloom);

  std::optional<Targets> targets_;
  int rehearsed_ = 0;  ///< One variant in each of the first frames.
};

}  // namespace engine
