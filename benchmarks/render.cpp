// What a frame of about 15,000 triangles costs to draw at 540x960, until its last pixel is done.

#include <benchmark/benchmark.h>

#include "engine/picture/post_effects.h"
#include "support/test_screen.h"

namespace {

// The scene below refers to these by key: `ring` and `sea` as meshes, and `effects` as the profile
// of the camera's volume.
constexpr const char* kAssets = R"({
  "ring": { "type": "Mesh", "shapes": [{ "shape": "Torus", "radius": 0.5, "thickness": 0.3 }] },
  "sea": { "type": "Mesh", "shapes": [{ "shape": "Plane", "size": 2000 }] },
  "effects": { "type": "PostProfile",
    "bloom": { "intensity": 1 }, "chromaticAberration": { "intensity": 0.5 },
    "colorAdjustments": { "saturation": 20 }, "vignette": { "intensity": 0.3 } } })";

// Two rows of 38 rings, 1.5 apart, run from z = 0 to z = 55.5, over four floor pieces placed 40
// apart. Only the left row has blob shadows.
constexpr const char* kScene = R"([
  { "name": "Eye", "position": [0, 7, -9], "rotation": [20, 0, 0], "components": {
    "Camera": { "sky": "gradient" }, "PostVolume": { "authoredProfile": "effects" },
    "Atmosphere": { "fog": { "start": 40, "end": 180 } } } },
  { "position": [0, -4, 0], "components": { "MeshRenderer": { "mesh": "sea", "materials": ["water"] } } },
  { "position": [0, -0.5, 10], "scale": [5, 1, 36], "repeat": { "count": 4, "step": [0, 0, 40] },
    "components": { "MeshRenderer": {
      "mesh": "floor", "materials": ["floor", "floorBorder", "horizontalBorder", "verticalBorder"] } } },
  { "position": [-1, 0.5, 0], "repeat": { "count": 38, "step": [0, 0, 1.5] },
    "components": { "MeshRenderer": { "mesh": "ring", "materials": ["trampolinePlayer"] }, "BlobShadow": {} } },
  { "position": [1, 0.5, 0], "repeat": { "count": 38, "step": [0, 0, 1.5] },
    "components": { "MeshRenderer": { "mesh": "ring", "materials": ["trampolineBot"] } } }])";

void DrawFrame(benchmark::State& state, bool withEffects) {
  tests::TestScreen screen(540, 960);
  const engine::ContentFiles shipped(tests::ShippedContentFolder());
  // The scene also names materials and a floor mesh that `kAssets` does not define, so these
  // shipped files are put in place before it is opened.
  for (const char* file : {"materials/world.json", "assets/world/floor.json"}) {
    screen.Put(file, shipped.Read(file).value());
  }
  screen.Put("assets/benchmark.json", kAssets);
  screen.Open(kScene);
  // Both variants open the same scene and differ only in this switch, so the gap between their
  // times is the cost of the effects. It is set before the first shot, which therefore draws with
  // the same setting as the timed frames.
  screen.Get<engine::PostVolume>("Eye").setEnabled(withEffects);
  screen.Shoot();  // Compiles the shaders.

  engine::Renderer& renderer = screen.renderer();
  for ([[maybe_unused]] auto frame : state) {
    renderer.Draw();
    // Without this wait a round could end while its drawing is still under way, and the time would
    // miss part of the frame.
    renderer.Finish();
  }
  state.counters["triangles"] = renderer.triangles();
  state.counters["drawCalls"] = renderer.drawCalls();
}

/// The CPU column then adds up all the software renderer's threads.
void InRealTime(benchmark::internal::Benchmark* benchmark) {
  // Real time also decides how many rounds are run, since the CPU time of several threads can
  // exceed the time that passes.
  benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

// The four effects are those of the `effects` profile: bloom, chromatic aberration, colour
// adjustments and vignette.
BENCHMARK_CAPTURE(DrawFrame, NoEffects, false)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawFrame, AllFourEffects, true)->Apply(InRealTime);

}  // namespace
