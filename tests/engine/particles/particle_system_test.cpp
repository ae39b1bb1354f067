/*
 * Plays particle effects in small scenes and counts the living particles at chosen moments.
 * Effects come from one JSON file, and scenes attach them to a parent and its child, since
 * stopping and cleaning up involve both. Times are picked to fall between births and deaths, so
 * that counts are exact.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    // Effects that name no lifetime live for one second here, so a rate of 10 settles at ten
    // particles.
    test.Put("assets/effects.json", R"({
      "shot": { "type": "ParticleEffect", "burst": 5, "shape": "Cone", "speed": 4, "gravity": 10 },
      "smoke": { "type": "ParticleEffect", "burst": 1, "lifetime": 2 },
      "halo": { "type": "ParticleEffect", "rate": 10, "loop": true },
      "trail": { "type": "ParticleEffect", "rate": 10, "loop": true, "worldSpace": true } })");
  }

  std::vector<Particle> Alive(std::string_view name) {
    std::vector<Particle> particles;
    test.Get<ParticleSystem>(name).Collect(particles);
    return particles;
  }

  tests::TestEngine test;
};

TEST_F(ParticleSystemTest, ABurstFliesAndItsObjectGoesOnceItsChildrenAreSpentToo) {
  test.Open(R"([{ "name": "Shot", "rotation": [0, 90, 0],
    "components": { "ParticleSystem": { "effect": "shot", "playOnCreate": true, "stopAction": "Destroy" } },
    "children": [{ "name": "Smoke", "components": { "ParticleSystem": { "effect": "smoke" } } }] }])");
  test.Run(0.5);
  ASSERT_EQ(Alive("Shot").size(), 5);
  // The object's quarter turn makes forward point right: 4 * 0.5 = 2 along x, and gravity pulls by
  // 10 * 0.5² / 2 = 1.25.
  EXPECT_LT(glm::distance(Alive("Shot")[0].position, Vector3(2, -1.25f, 0)), 0.02f);

  // After 1.5 seconds the burst is gone, but the child's two-second smoke keeps the object from
  // being destroyed.
  test.Run(1);
  EXPECT_TRUE(Alive("Shot").empty());
  EXPECT_EQ(Alive("Smoke").size(), 1);
  test.Run(0.6);
  EXPECT_EQ(test->scenes().FindObject("Shot"), nullptr);
  EXPECT_TRUE(test->particles().playing().empty());
}

TEST_F(ParticleSystemTest, LoopsFollowOrStayBehindAndDieOutAfterAStop) {
  test.Open(R"([{ "name": "Halo", "components": { "ParticleSystem": { "effect": "halo" } },
    "children": [{ "name": "Trail", "components": { "ParticleSystem": { "effect": "trail" } } }] }])");
  auto& halo = test.Get<ParticleSystem>("Halo");
  halo.Play();
  test.Run(5.05);
  halo.transform().setPosition({0, 0, 9});
  halo.Play();  // Changes nothing while it emits.
  test.Run(0.3);
  ASSERT_EQ(Alive("Halo").size(), 10);
  ASSERT_EQ(Alive("Trail").size(), 10);
  // Particles are listed oldest first. Those of Halo move along with it, while Trail's older ones
  // stay at 0 and the ones born since the move start at 9.
  EXPECT_FLOAT_EQ(Alive("Halo").front().position.z, 9);
  EXPECT_FLOAT_EQ(Alive("Trail").front().position.z, 0);
  EXPECT_FLOAT_EQ(Alive("Trail").back().position.z, 9);

  halo.Stop();
  test.Run(0.5);
  EXPECT_EQ(Alive("Trail").size(), 5);
  test.Run(0.6);
  EXPECT_TRUE(test->particles().playing().empty());

  halo.Play();
  // Takes effect at once, without a frame in between.
  halo.object().setActive(false);
  EXPECT_TRUE(test->particles().playing().empty());
}

}  // namespace
}  // namespace engine
