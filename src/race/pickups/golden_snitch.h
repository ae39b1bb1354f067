#pragma once

#include <deque>
#include <vector>

#include "flow/plix_behavior.h"

namespace engine {
class Body;
}

namespace vaultrix {

/// The golden bonus: now and then it flies ahead of the player, over the highest diamonds towards
/// the stairs, and gives whoever catches it a fever. It lives in the main scene and must be active
/// when that is created, since it hides itself between its appearances.
class GoldenSnitch final : public PlixBehavior {
 public:
  static void Describe(engine::Type<GoldenSnitch>& type);

  /// The waypoints from `start` over `diamonds`: the top of each row of one unit's depth, leaving
  /// out a dip while something higher is still ahead.
  static std::vector<Vector3> PathOver(Vector3 start, std::vector<Vector3> diamonds);

  /// Makes it come out at the next draw.
  void ForceGoldenSnitch() { forceNextTrue = true; }
  /// Puts it at its start, ahead of the player.
  void ForceResetPos();
  void NotRetrievedAnalytics();

  float spawnChance = 0.2f;        ///< For each level load, 0..1.
  float acceleration = 200;        ///< Thousandths of the way to its speed in each physics step.
  float maximumSpeed = 10;         ///< At its start, and whenever the player is ahead.
  float minimumSpeed = 1;          ///< At the stairs.
  float distanceThreshold = 2.5f;  ///< A waypoint this near counts as reached.
  Vector3 SpawnOffset{0};          ///< From the player; it always starts at x = 0.
  int MinSpawnLevel = 4;
  bool isActivatedInLevel = false;  ///< It is out, and not caught yet.
  bool forceNextTrue = false;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void OnLevelLoaded();
  void OnLevelStart();
  void RandomizeSnitchSpawn();
  void StartGoldenSnitch();
  float SpeedAt(Vector3 position) const;
  /// The way to the next waypoint, which is dropped once it is near; zero after the last.
  Vector3 Steer(Vector3 position);

  Ref<engine::Body> _rigidbody;
  std::deque<Vector3> _waypoints;  ///< Those still ahead.
  Vector3 _endPoint{0};
  Vector3 _startPoint{0};
  Ref<Transform> playerTransform;
  float _speed = 0;
};

/// Sits on the golden bonus's catch trigger, a direct child of the bonus.
class GoldenSnitchTrigger final : public PlixBehavior {
 private:
  void OnTrigger(engine::Collider& other) override;
};

}  // namespace vaultrix
