#pragma once

#include <optional>
#include <vector>

#include "flow/runner.h"

namespace engine {
class Body;
class Figure;
class ParticleSystem;
enum class Triggers;
}  // namespace engine

namespace vaultrix {

class TrampolineBehavior;
enum class FeedbackType;

/// The runner: a body that runs along +z by itself and jumps when the screen is touched, off the
/// ground, off the stack of trampolines that it carries, or once more in the air. It needs a `Body`
/// on its own object, and a collider there or below, of which the first is its own form.
class PlayerBehavior : public Runner {
 public:
  /// How far below its feet the runner still counts as standing.
  static constexpr float kGroundReach = 0.1f;
  /// What fever and boost each multiply the speed by, and fever every jump.
  static constexpr float kSurge = 1.5f;
  /// The extra jump off a yellow target, in jumps.
  static constexpr float kPerfectBonus = 2;
  /// The upward speed that `BounceBack` adds.
  static constexpr float kBounceBackSpeed = 10;

  static void Describe(engine::Type<PlayerBehavior>& type);

  /// Whether this is the computer runner.
  virtual bool isBot() const { return false; }
  int trampolineCount() const override { return static_cast<int>(trampolines.size()); }
  /// The extra jump in the air is allowed and has not been used since the last ground jump.
  bool hasAirJump() const { return doubleJump && !_doubleJumped; }
  /// The speed that it steers towards, with fever and boost.
  float targetSpeed() const;

  void OnTouchDown() { OnTouchDown(false); }
  /// `force` makes it jump even while `canJump` is off.
  virtual void OnTouchDown(bool force);
  virtual void OnTouchUp();

  /// Throws it upwards, on top of the speed that it has.
  void BounceBack();
  /// Drops the stack and fails the level. Does nothing unless the game is being played.
  void Death() override;
  /// Starts fever, once in the runner's life.
  void ForceFever();
  /// Raises the speed for `duration` seconds. The caller runs it.
  Routine DOBoost(float duration);

  /// Puts it on top of the stack, unless it is null or in the stack already.
  void CollectTrampoline(TrampolineBehavior* trampoline);
  /// Turns it a little towards where it is heading.
  void LookAt();
  /// Whether it flies just past a trampoline of the course, which keeps it from bouncing.
  bool IsNearTrampoline() const;

  // Running
  bool canMove = true;       ///< Off: it doesn't steer at all.
  float acceleration = 100;  ///< Thousandths of the way to the target velocity in each step.
  float maximumSpeed = 14;   ///< Holds until the remote setting `playerSpeed` replaces it.
  float gravity = 0;         ///< Extra downward acceleration while it is in the air.
  float lookAtLerp = 0.2f;   ///< The share of the turn that each `LookAt` makes.

  // Jumping
  bool canJump = true;
  bool cantJumpIfFailed = false;  ///< Touches do nothing in a level entered after a failure.
  bool doubleJump = true;         ///< One extra jump in the air when the stack is empty.
  Vector3 jumpForce{0, 10, 0};    ///< Velocity change.
  /// Velocity change of a bounce. Its y also caps the upward speed that is carried into a jump, and
  /// its z sets the backward part of `BounceBack`.
  Vector3 trampolineJumpForce{0, 10, 0};
  bool HoldingAutoJump = false;  ///< A held finger repeats the jump.
  float HoldingDelay = 1.5f;     ///< Seconds between two such jumps.

  // The stack
  Ref<Transform> trampolineParent;
  Ref<Template> trampolineTemplate;         ///< What the starting stack is made of.
  int defaultTrampolines = 0;               ///< Size of the starting stack before upgrades.
  float trampolineAnimDuration = 0.5f;      ///< Seconds that a trampoline takes to its place.
  Ref<engine::Collider> trampolineTrigger;  ///< Collects from the level's start on. Optional.

  // Effects
  Ref<Transform> head;                       ///< Where the leader wears the crown.
  Ref<engine::ParticleSystem> hitParticles;  ///< Played at a hit with an empty stack. Optional.
  std::vector<Ref<engine::ParticleSystem>> feverParticles;  ///< Played in fever and in boost.
  float feverDuration = 5;                                  ///< Seconds.
  Vector3 medals{0};  ///< The first value that it writes to the channel of that name.

  // State
  bool dead = false;
  bool grounded = false;  ///< The result of the last ground test.
  Vector3 velocity{0};    ///< The body's at the last frame, without its vertical part.
  bool isBoosted = false;
  bool isFever = false;
  bool stopMashJump = false;  ///< Taps come faster than the hold rhythm, and are folded into it.
  bool stucked = false;       ///< It hung in the air, and doesn't steer until it lands.
  std::vector<Ref<TrampolineBehavior>> trampolines;  ///< Bottom first.

 protected:
  // What the computer runner does differently.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContact(const engine::Contact& contact) override;
  void OnTrigger(engine::Collider& other) override;
  /// Whether it takes touches and contacts now.
  virtual bool IsActive() const;
  /// Replaces the stack with a starting stack.
  virtual void SetDefaultTrampolines();
  virtual void Move(Vector3 direction);
  virtual void HitObstacle(const engine::Contact& contact);
  /// The jump of a touch, and that of a check that finds the finger held.
  virtual void TouchJump();
  virtual void HoldJump();
  virtual bool IsFingerDown() const;

  // Set-up and each frame
  void FindParts();
  /// Takes the speed from the remote settings, once they have arrived.
  void AdoptSpeed();
  /// Samples `velocity`, and writes how far along the course it is to `progression`.
  void Sample(TavikData::FloatWriter& progression);
  /// Runs the air stuck timer. True when it has not moved since the last frame.
  bool WatchForStandstill();
  void Grounded();
  void SetAnimations();
  void Dance();
  void Steer(Vector3 direction, float speed);

  // Jumps
  void Jump(Vector3 force);
  /// Takes off from a target under its feet, if there is one. True for a Perfect jump.
  bool JumpOffTarget();
  void JumpTrampoline();

  // The stack
  void BuildStack(int count);
  void BreakTopTrampoline();
  void PlayHitParticles(const engine::Contact& contact);
  /// Stops dead and lets go of the stack.
  void Collapse();

  int _holdingJumpCount = 0;

 private:
  void OnPhysicsStep() override;
  void OnLevelStart();
  void OnComboChanged(int /*combo*/) {}
  void HoldingAnalytic();
  void WriteMedals();
  void BindListeners();

  bool IsStuck() const;
  /// What a ray from its middle to just below its feet hits in that layer.
  engine::Collider* Underfoot(std::string_view layer, engine::Triggers triggers) const;
  void Gravity();
  void ClampVelocity();
  void AirJump();
  void Spin();
  void PlaceTrampolines();
  void CollectFrom(SceneObject& other);

  /// The hold routine: jumps in a fixed rhythm while the finger is held or keeps tapping.
  Routine IsHoldingCheck();
  bool IsMashing() const;
  Routine DOFever();
  void StartFever();
  void ShowSurge(bool shown);
  /// Only the player's runner raises feedback.
  void Raise(FeedbackType type, std::optional<Vector3> position = {}) const;

  Ref<engine::Body> body_;
  Ref<engine::Collider> collider_;
  Ref<engine::Figure> figure_;
  Ref<Transform> _finishLine;               ///< The line that decides the race.
  Ref<SceneObject> _trampolineLevelParent;  ///< Where used trampolines are left.
  bool speedAdopted_ = false;

  bool _doubleJumped = false;
  bool _didFever = false;
  double _lastInputTime = 0;       ///< Unscaled time of the last touch; 0 before the first.
  float _mashingThreshold = 0.2f;  ///< A touch that many seconds ago counts as holding.
  RoutineHandle holdRoutine;

  Vector3 lastPosition{0};
  float airStuckedTime = 0;     ///< Seconds that it has not moved, off the ground.
  float groundStuckedTime = 0;  ///< The same on the ground, while the game is played.
};

}  // namespace vaultrix
