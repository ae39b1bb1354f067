/*
 * Draws a frame as a fixed series of passes that share one `Gpu`. The world goes into a
 * multisampled target, the post pass brings that to the screen, and the screen's canvases are
 * drawn over the result. Without a main camera the screen is cleared to black and still gets its
 * canvases. `Renderer` itself only checks the size, reads pixels back and hands on the counts.
 */
#include "engine/render/renderer.h"

#include <optional>

#include "engine/engine.h"
#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/picture/post_effects.h"
#include "engine/render/canvas_pass.h"
#include "engine/render/frame_block.h"
#include "engine/render/line_pass.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/particle_pass.h"
#include "engine/render/post_pass.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Samples can only be resolved into a target of their own format.
GLenum ScreenFormat() {
  // The bit counts below are those of the bound framebuffer, so the screen's own must be bound
  // first.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint greenBits = 0;
  GLint alphaBits = 0;
  glGetIntegerv(GL_GREEN_BITS, &greenBits);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  // A 565 screen has 6 bits of green.
  if (greenBits < 8) return GL_RGB565;
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

const PostProfile* ProfileOf(const Camera& camera) {
  // A missing or disabled volume gives null, which the post pass takes as no effects.
  auto* volume = camera.object().Find<PostVolume>();
  return volume != nullptr && volume->enabled() ? &volume->workingProfile() : nullptr;
}

void Clear(Color color) {
  // Clearing obeys the depth mask: with depth writes off, the old depth would stay.
  Gpu::SetDepth(Gpu::Depth::TestAndWrite);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

/// The passes of a frame, and their order.
class Renderer::Passes {
 public:
  explicit Passes(Engine& engine) : engine_(engine), gpu_(engine.content()) {}

  const Gpu& gpu() const { return gpu_; }

  void Draw(PixelSize size) {
    gpu_.BeginFrame();
    if (const Camera* camera = engine_.picture().mainCamera()) {
      if (!world_ || world_->size() != size) world_.emplace(size, ScreenFormat());
      // Needed every frame, and after `ScreenFormat`, which binds the screen.
      world_->Bind();
      DrawWorld(*camera);
      post_.Draw(gpu_, *world_, ProfileOf(*camera));
    } else {
      DrawToScreen(size);
      Clear(kBlack);
    }
    canvases_.DrawScreen();
  }

 private:
  void DrawWorld(const Camera& camera) {
    const CameraView view(camera);
    frame_.Update(engine_, camera, view);
    meshes_.Prepare(engine_.picture(), view);
    // The sky ignores depth, so it would cover anything drawn before it.
    DrawBackground(camera);
    // Opaque meshes come first, for the blended ones to mix with what lies behind them.
    meshes_.DrawOpaque(gpu_);
    meshes_.DrawBlended(gpu_);
    canvases_.DrawWorld(view);
    particles_.Draw(gpu_, view, engine_.particles());
    lines_.Draw(gpu_, engine_.picture());
  }

  /// A sky is a dome over the horizon. Below it is fog, which clearing paints for nothing.
  void DrawBackground(const Camera& camera) {
    constexpr int kDomeCorners = 6 * 12 * 11;  // As "sky.glsl" lays them out.
    if (!camera.sky) return Clear(camera.backgroundColor);
    Clear(engine_.picture().fog.color);
    gpu_.Use(*camera.sky);
    Gpu::SetBlend(Blend::Opaque);
    Gpu::SetDepth(Gpu::Depth::Ignore);
    gpu_.DrawWithoutInputs(kDomeCorners);
  }

  Engine& engine_;
  Gpu gpu_;
  FrameBlock frame_;
  std::optional<SampledTarget> world_;
  MeshPass meshes_;
  ParticlePass particles_;
  LinePass lines_;
  PostPass post_;
  // Must stay below `engine_` and `gpu_`, since members are initialized in the order of their
  // declaration.
  CanvasPass canvases_{engine_, gpu_};
};

Renderer::Renderer(Engine& engine) : engine_(engine), passes_(std::make_unique<Passes>(engine)) {}

// Defined here because the `unique_ptr` can only delete `Passes` where that is a complete type.
Renderer::~Renderer() = default;

void Renderer::Draw() {
  const PixelSize size(engine_.screenSize());
  if (size.x > 0 && size.y > 0) passes_->Draw(size);
}

void Renderer::Finish() { glFinish(); }

Pixels Renderer::ReadPixels() {
  const PixelSize size(engine_.screenSize());
  Pixels pixels(size.x, size.y);
  DrawToScreen(size);
  // OpenGL puts the bottom row first. Rows of four-byte pixels need no padding at the default pack
  // alignment.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  // The screen is opaque, whatever blending has left in its alpha.
  for (size_t i = 3; i < pixels.bytes.size(); i += Pixels::kChannels) pixels.bytes[i] = UINT8_MAX;
  return pixels;
}

int Renderer::drawCalls() const { return passes_->gpu().drawCalls(); }

int Renderer::triangles() const { return passes_->gpu().triangles(); }

}  // namespace engine
