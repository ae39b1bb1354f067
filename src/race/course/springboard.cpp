/*
 * Launches a runner that enters the trigger, then ignores its body for a second.
 */
#include "race/course/springboard.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/tween/tweens.h"
#include "race/contacts.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

constexpr float kRelaunchSeconds = 1;

}  // namespace

void Springboard::Describe(engine::Type<Springboard>& type) {
  type.Field("force", &Springboard::force).Field("duration", &Springboard::duration);
}

void Springboard::OnTrigger(engine::Collider& other) {
  const Ref<engine::Body> body = other.body();
  PlayerBehavior* runner = RunnerOf(other);
  if (!IsRunnerBody(other) || !body || runner == nullptr) return;
  // A body may enter more than once in one crossing, which would add the velocity again.
  if (std::ranges::count(rigidbodies, body) > 0) return;

  rigidbodies.push_back(body);
  Start(runner->DOBoost(duration));
  // The pad's rotation aims the throw: turned by half a circle about y, (0, 0.5, 1) becomes (0,
  // 0.5, -1).
  body->AddVelocityChange(transform().ToWorldDirection(force));
  engine()
      .tweens()
      .After(*this, kRelaunchSeconds, [this, body] { std::erase(rigidbodies, body); })
      .Unscaled();
}

}  // namespace vaultrix
