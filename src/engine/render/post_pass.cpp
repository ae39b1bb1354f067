/*
 * Turns a profile into shader settings and draws the world to the screen through them. When no
 * effect shows, the samples are resolved straight to the screen. Otherwise they are resolved into
 * a texture, the bloom is built from ever smaller copies of it, and one draw over the screen puts
 * everything together. Those textures are kept between frames and must be filled in that order,
 * since each step reads what the one before it has drawn.
 */
#include "engine/render/post_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/picture/post_effects.h"

namespace engine {
namespace {

/// Intensities below this change no pixel that an eye could tell.
constexpr float kFaintest = 0.005f;
/// With and without bloom, with and without the fringe.
constexpr int kShaderVariants = 4;

template <class Effect>
const Effect* IfShowing(const std::optional<Effect>& effect) {
  // An absent effect and a faint one both come out as null. The pointer leads into the profile
  // itself, so it lasts only as long as that.
  return effect && effect->intensity.applied() > kFaintest ? &*effect : nullptr;
}

Vector3 RgbOf(Color color) { return {color.r, color.g, color.b}; }

/// Scales every colour's distance from mid grey.
Matrix Contrast(float factor) {
  // Gives x * factor + (1 - factor) / 2. With a factor of 1.5, 0.5 stays 0.5 and 0.8 becomes 1.2 -
  // 0.25 = 0.95.
  return glm::scale(glm::translate(Matrix(1), Vector3((1 - factor) / 2)), Vector3(factor));
}

/// Scales every colour's distance from the grey of its own brightness.
Matrix Saturation(float factor) {
  // The weights add up to 1, so greys keep their value at any factor.
  constexpr Vector4 kBrightness{0.299f, 0.587f, 0.114f, 0};
  return glm::scale(Matrix(1), Vector3(factor)) +
         glm::outerProduct(Vector4(1, 1, 1, 0), kBrightness) * (1 - factor);
}

/// All the adjustments in one matrix, so that a pixel costs the same however many there are.
Matrix GradeOf(const std::optional<ColorAdjustments>& adjustments) {
  constexpr float kPercent = 100;
  constexpr float kDisplayGamma = 2.2f;
  if (!adjustments) return Matrix(1);
  // The colours are gamma encoded, so a doubling of light is a smaller factor here: an exposure of
  // 1 gives 2^(1 / 2.2), about 1.37.
  const float exposure = std::exp2(adjustments->postExposure.applied() / kDisplayGamma);
  // The product works from right to left: exposure first, saturation last. The hue turns round the
  // grey diagonal, which leaves greys alone. A saturation of -100 gives the factor 0 and so pure
  // grey.
  return Saturation(1 + adjustments->saturation.applied() / kPercent) *
         glm::rotate(Matrix(1), Radians(adjustments->hueShift.applied()), Vector3(1)) *
         glm::scale(Matrix(1), RgbOf(adjustments->colorFilter.applied())) *
         Contrast(1 + adjustments->contrast.applied() / kPercent) *
         glm::scale(Matrix(1), Vector3(exposure));
}

void SetVignette(const Program& program, const Vignette* vignette) {
  constexpr float kHardestEdge = 0.01f;
  // Set even without a vignette, because a uniform keeps the value of the program's previous draw.
  program.Set("vignetteIntensity", vignette != nullptr ? vignette->intensity.applied() : 0);
  program.Set("vignetteSmoothness",
              std::max(vignette != nullptr ? vignette->smoothness.applied() : 0, kHardestEdge));
  if (vignette == nullptr) return;
  program.Set("vignetteColor", vignette->color.applied());
  program.Set("vignetteCenter", vignette->center.applied());
}

}  // namespace

// At 1920 x 1080 these are 480 x 270, 240 x 135, 80 x 45 and again 240 x 135. Only the world's
// copy needs the full size and the format of the samples.
PostPass::Targets::Targets(PixelSize size, GLenum format)
    : world(size, format),
      bright(size / 4, GL_RGBA8),
      narrow(size / 8, GL_RGBA8),
      wide(size / 24, GL_RGBA8),
      glow(size / 8, GL_RGBA8) {}

void PostPass::Draw(Gpu& gpu, const SampledTarget& world, const PostProfile* profile) {
  // Must come before the real picture, which then covers it on the screen.
  if (profile != nullptr && rehearsed_ < kShaderVariants) Rehearse(gpu, world, rehearsed_++);

  const PostProfile none;
  const PostProfile& effects = profile != nullptr ? *profile : none;
  const Bloom* bloom = IfShowing(effects.bloom);
  const ChromaticAberration* fringe = IfShowing(effects.chromaticAberration);
  const Vignette* vignette = IfShowing(effects.vignette);
  const Matrix grade = GradeOf(effects.colorAdjustments);
  if (bloom == nullptr && fringe == nullptr && vignette == nullptr && grade == Matrix(1)) {
    // Comes before `Resolve`, which writes into whatever target is bound.
    DrawToScreen(world.size());
    return world.Resolve();
  }
  DrawEffects(gpu, world, bloom, fringe, vignette, grade);
}

void PostPass::Rehearse(Gpu& gpu, const SampledTarget& world, int variant) {
  const Bloom bloom;
  const ChromaticAberration fringe;
  // Bit 0 stands for bloom and bit 1 for the fringe, so 0 to 3 covers each variant once. The
  // vignette and the grade are mere uniforms and need no rehearsal.
  DrawEffects(gpu, world, (variant & 1) != 0 ? &bloom : nullptr,
              (variant & 2) != 0 ? &fringe : nullptr, nullptr, Matrix(1));
}

void PostPass::DrawEffects(Gpu& gpu, const SampledTarget& world, const Bloom* bloom,
                           const ChromaticAberration* fringe, const Vignette* vignette,
                           const Matrix& grade) {
  if (!targets_ || targets_->world.size() != world.size()) {
    targets_.emplace(world.size(), world.format());
  }
  targets_->world.Bind();
  world.Resolve();
  Gpu::SetDepth(Gpu::Depth::Ignore);
  // Binds targets of its own, so it has to be done before the screen is bound.
  if (bloom != nullptr) DrawGlow(gpu, *bloom);

  DrawToScreen(world.size());
  const Program& program = gpu.Use("post", fmt::format("{} {}", bloom != nullptr ? "BLOOM" : "",
                                                       fringe != nullptr ? "FRINGE" : ""));
  program.SetTexture("world", targets_->world.texture());
  program.SetTexture("glow", targets_->glow.texture());
  program.Set("grade", grade);
  if (fringe != nullptr) program.Set("fringe", fringe->intensity.applied());
  SetVignette(program, vignette);
  Gpu::SetBlend(Blend::Opaque);
  gpu.DrawOverScreen();
}

void PostPass::DrawGlow(Gpu& gpu, const Bloom& bloom) {
  const Program& program = gpu.Use("bloom");
  // In pixels of `from`, the reach is 0.5 plus a quarter of the shrinking factor: 1.5 when
  // shrinking to a quarter, about 0.58 when enlarging threefold.
  const auto blur = [&](const TextureTarget& from, const TextureTarget& to, Color gain) {
    to.Bind();
    program.SetTexture("source", from.texture());
    // Far enough to leave no gaps when shrinking, and to hide the pixels when enlarging.
    program.Set("reach", 0.5f / Vector2(from.size()) + 0.25f / Vector2(to.size()));
    program.Set("gain", gain);
    gpu.DrawOverScreen();
  };

  Gpu::SetBlend(Blend::Opaque);
  program.Set("dirt", 0.0f);
  // Only the first step cuts off the dark parts. The later ones work on what is left and must keep
  // all of it.
  program.Set("threshold", bloom.threshold.applied());
  blur(targets_->world, targets_->bright, kWhite);
  program.Set("threshold", 0.0f);
  blur(targets_->bright, targets_->narrow, kWhite);
  blur(targets_->narrow, targets_->wide, kWhite);

  const Color gain = bloom.tint.applied() * bloom.intensity.applied();
  // Shares the gain between the two blurs: 0.7 gives 0.3 to the narrow and 0.7 to the wide one.
  // The shares add up to 1, so scatter changes the width of the glow and not its total gain.
  const float scatter = Clamp01(bloom.scatter.applied());
  program.Set("dirt", bloom.dirtIntensity.applied());
  // Still opaque, to replace the glow of the previous frame. The wide blur is then added on top.
  blur(targets_->narrow, targets_->glow, gain * (1 - scatter));
  Gpu::SetBlend(Blend::Additive);
  blur(targets_->wide, targets_->glow, gain * scatter);
}

}  // namespace engine
