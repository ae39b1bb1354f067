/*
 * Times whole engine frames on a course built from one scene text: two upright capsules, 100 boxes
 * in a row and 500 trigger spheres. Before each frame the loop sets both bodies' velocity and
 * casts their rays, so the measured time holds the queries as well as the frame itself.
 */
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>

#include "engine/physics/body.h"
#include "support/test_engine.h"

namespace engine {
namespace {

/// A frame of two bodies that run along 600 colliders, with the rays of two runners.
void FrameOnACourse(benchmark::State& state) {
  tests::TestEngine game;
  game.Open(R"([
    {"position": [0, 1, 0], "repeat": {"count": 2, "step": [1.5, 0, 0]}, "components": {
      "Body": {"upright": true}, "CapsuleCollider": {"friction": 0}}},
    {"position": [0, -0.5, 0], "scale": [6, 1, 3], "repeat": {"count": 100, "step": [0, 0, 3]},
     "components": {"BoxCollider": {}}},
    {"position": [0, 1, 0], "repeat": {"count": 500, "step": [0, 0, 0.6]},
     "components": {"SphereCollider": {"isTrigger": true}}}])");
  const std::vector<Body*> bodies = game->scenes().FindAll<Body>();
  for ([[maybe_unused]] auto iteration : state) {
    for (Body* body : bodies) {
      Vector3 position = body->transform().position();
      // The boxes' centres end at z = 297, so a body past 290 goes back to the start and the run
      // can last for any number of rounds. `position` keeps the old place, from which this round's
      // rays are still cast.
      if (position.z > 290) body->transform().setPosition({position.x, 1, 0});
      body->setVelocity(kForward * 10.0f);
      // Two rays for each of two bodies make four a frame, and they ignore the 500 trigger
      // spheres.
      for (const Vector3 direction : {kDown, kForward}) {
        benchmark::DoNotOptimize(
            game->physics().CastRay(position, direction, 5, LayerMask::All(), Triggers::Ignore));
      }
    }
    game.RunFrames(1);
  }
}
BENCHMARK(FrameOnACourse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
