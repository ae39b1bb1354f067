#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Mover;

/// Hands its object over to physics, with the colliders on it and below it. The first solid one
/// whose layer meets anything is its hull, which gives it its form; the others only ride along.
///
/// Between steps its transform shows it part of the way from the last step but one to the last.
/// Writing the position moves it there at once; writing the rotation only turns it. Either way it
/// keeps its velocity.
class Body final : public Component {
 public:
  static void Describe(Type<Body>& type);
  void Check(const Node& node) const;

  Body();
  ~Body() override;

  /// A velocity that is set holds at once.
  Vector3 velocity() const { return velocity_; }
  void setVelocity(Vector3 velocity);
  /// Radians a second about each of the world's axes.
  void setAngularVelocity(Vector3 velocity);

  /// These add up until the next step and act in that one only, whatever the mass.
  void AddAcceleration(Vector3 acceleration) { acceleration_ += acceleration; }
  void AddVelocityChange(Vector3 change) { velocityChange_ += change; }
  Vector3 pendingVelocityChange() const { return velocityChange_; }

  /// Where the last step left it, which is up to one step ahead of what its transform shows.
  Vector3 steppedPosition() const;

  float mass = 1;  ///< Above 0. Decides only who gives way when two bodies meet.
  bool useGravity = true;
  bool lockX = false;  ///< Physics leaves its x position alone.
  /// Physics never turns it, and its colliders stay upright however code turns its transform: a
  /// somersault is only seen, and can't dig it into the floor.
  bool upright = false;

 private:
  friend class Mover;
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  Vector3 velocity_{0};
  Vector3 angularVelocity_{0};
  Vector3 acceleration_{0};
  Vector3 velocityChange_{0};
  bool pushed_ = false;           ///< A velocity was set since the last step.
  std::unique_ptr<Mover> mover_;  ///< Its part in the simulation, while it runs.
};

}  // namespace engine
