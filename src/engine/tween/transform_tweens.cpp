// The tweens that move, turn, scale, punch and shake a transform.

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

/// One property of a transform, to be read with `()` and written with `(value)`.
template <auto Get, auto Set>
struct Property {
  auto operator()() const { return (transform.*Get)(); }
  void operator()(const auto& value) const { (transform.*Set)(value); }

  Transform& transform;
};

using Position = Property<&Transform::position, &Transform::setPosition>;
using LocalPosition = Property<&Transform::localPosition, &Transform::setLocalPosition>;
using Rotation = Property<&Transform::rotation, &Transform::setRotation>;
using LocalRotation = Property<&Transform::localRotation, &Transform::setLocalRotation>;
using LocalScale = Property<&Transform::localScale, &Transform::setLocalScale>;

/// One axis of a vector property.
template <class Whole>
struct Coordinate {
  float operator()() const { return whole()[static_cast<int>(axis)]; }
  void operator()(float value) const {
    Vector3 vector = whole();
    vector[static_cast<int>(axis)] = value;
    whole(vector);
  }

  Whole whole;
  Axis axis;
};

template <class Access, class T>
Tween Drive(Tweens& tweens, Transform& transform, Access access, T to, float seconds) {
  return tweens.Value(transform, access, access, to, seconds);
}

/// The local rotation, the shortest way.
class RotateMotion final : public Motion {
 public:
  RotateMotion(Transform& transform, Quaternion to) : transform_(transform), to_(to) {}

  void Begin(bool relative) override {
    from_ = Normalized(transform_.localRotation());
    if (relative) to_ = to_ * from_;
  }
  void Continue() override {
    to_ = to_ * Inverse(from_);
    Begin(true);
  }
  void Apply(float progress) override {
    transform_.setLocalRotation(progress == 1 ? to_ : Normalized(glm::slerp(from_, to_, progress)));
  }

 private:
  Transform& transform_;
  Quaternion from_ = kNoRotation;
  Quaternion to_;
};

template <class Access>
class TurnMotion final : public Motion {
 public:
  TurnMotion(Access rotation, Vector3 to) : rotation_(rotation), to_(to) {}

  void Begin(bool relative) override {
    from_ = ToEuler(rotation_());
    if (relative) to_ += from_;
  }
  void Continue() override {
    // Past a quarter turn about x the same rotation reads back as other angles, from which the
    // turn would run the other way. So count on from the last end while that is still true.
    constexpr Vector3 kFullTurn{360};
    const Vector3 change = to_ - from_;
    const Quaternion now = rotation_();
    from_ = NearlyEqual(now, FromEuler(to_)) ? glm::mod(to_, kFullTurn) : ToEuler(now);
    to_ = from_ + change;
  }
  void Apply(float progress) override { rotation_(FromEuler(from_ + (to_ - from_) * progress)); }

 private:
  Access rotation_;
  Vector3 from_{0};
  Vector3 to_;
};

class SpinMotion final : public Motion {
 public:
  SpinMotion(Transform& transform, Vector3 axis, float degrees)
      : transform_(transform), axis_(axis), degrees_(degrees) {}

  void Begin(bool /*relative*/) override { Continue(); }
  void Continue() override { from_ = Normalized(transform_.rotation()); }
  void Apply(float progress) override {
    // Without the whole turns, a full spin ends exactly where it began.
    transform_.setRotation(TurnAbout(axis_, std::fmod(degrees_ * progress, 360.0f)) * from_);
  }

 private:
  Transform& transform_;
  Vector3 axis_;
  float degrees_;
  Quaternion from_ = kNoRotation;
};

/// Swings through offsets from the start value, the first and last of which are zero.
template <class Access>
class SwingMotion final : public Motion {
 public:
  SwingMotion(Access access, std::vector<Vector3> offsets)
      : access_(access), offsets_(std::move(offsets)) {}

  void Begin(bool /*relative*/) override { Continue(); }
  void Continue() override { rest_ = access_(); }
  void Apply(float progress) override {
    const float place = Clamp01(progress) * static_cast<float>(offsets_.size() - 1);
    const auto last = static_cast<size_t>(place);
    const size_t next = std::min(last + 1, offsets_.size() - 1);
    const float share = Ease(Easing::OutQuad, place - static_cast<float>(last));
    access_(rest_ + Lerp(offsets_[last], offsets_[next], share));
  }

 private:
  Access access_;
  std::vector<Vector3> offsets_;
  Vector3 rest_{0};
};

/// The offsets of a swing that dies away. `peak(i)` is the i-th at full strength.
template <class Peak>
std::vector<Vector3> FadingSwings(int vibrato, float seconds, Peak peak) {
  constexpr float kMostSwings = 1000;
  const float count =
      std::floor(std::clamp(static_cast<float>(vibrato) * seconds, 2.f, kMostSwings));
  std::vector<Vector3> offsets{Vector3(0)};
  for (int i = 0; i < static_cast<int>(count) - 1; ++i) {
    offsets.push_back(peak(i) * (1 - static_cast<float>(i) / count));
  }
  offsets.emplace_back(0);
  return offsets;
}

/// Turns `direction` by up to `degrees`, within the axes that are 1 in `axes`.
Vector3 Stray(Vector3 direction, Vector3 axes, float degrees, Random& random) {
  const Vector3 aside{random.Between(-1, 1), random.Between(-1, 1), random.Between(-1, 1)};
  const Vector3 pivot = Normalized(glm::cross(direction, aside * axes));
  if (pivot == Vector3(0)) return direction;
  return Rotate(TurnAbout(pivot, random.Between(0, degrees)), direction);
}

}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 to, float seconds) {
  return Drive(*this, transform, Position{transform}, to, seconds);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float seconds) {
  return Drive(*this, transform, LocalPosition{transform}, to, seconds);
}

Tween Tweens::Move(Transform& transform, Axis axis, float to, float seconds) {
  return Drive(*this, transform, Coordinate<Position>{{transform}, axis}, to, seconds);
}

Tween Tweens::LocalMove(Transform& transform, Axis axis, float to, float seconds) {
  return Drive(*this, transform, Coordinate<LocalPosition>{{transform}, axis}, to, seconds);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 degrees, float seconds) {
  return Play(transform, seconds, std::make_unique<RotateMotion>(transform, FromEuler(degrees)));
}

Tween Tweens::Turn(Transform& transform, Vector3 degrees, float seconds) {
  return Play(transform, seconds,
              std::make_unique<TurnMotion<Rotation>>(Rotation{transform}, degrees));
}

Tween Tweens::LocalTurn(Transform& transform, Vector3 degrees, float seconds) {
  return Play(transform, seconds,
              std::make_unique<TurnMotion<LocalRotation>>(LocalRotation{transform}, degrees));
}

Tween Tweens::Spin(Transform& transform, Vector3 axis, float degrees, float seconds) {
  return Play(transform, seconds, std::make_unique<SpinMotion>(transform, axis, degrees));
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float seconds) {
  return Drive(*this, transform, LocalScale{transform}, to, seconds);
}

Tween Tweens::ScaleFrom(Transform& transform, Vector3 from, float seconds) {
  const Vector3 own = transform.localScale();
  transform.setLocalScale(from);
  return Scale(transform, own, seconds);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 amount, float seconds, PunchStyle style) {
  auto offsets = FadingSwings(style.vibrato, seconds, [&](int swing) {
    return swing % 2 == 0 ? amount : amount * -Clamp01(style.elasticity);
  });
  return Play(transform, seconds,
              std::make_unique<SwingMotion<LocalScale>>(LocalScale{transform}, std::move(offsets)));
}

Tween Tweens::ShakePosition(Transform& transform, Vector3 strength, float seconds,
                            ShakeStyle style) {
  const Vector3 axes = glm::abs(glm::sign(strength));
  Vector3 direction = -axes;
  auto offsets = FadingSwings(style.vibrato, seconds, [&](int /*swing*/) {
    direction = Stray(-direction, axes, style.randomness, effectsRandom_);
    return glm::clamp(direction, -1.0f, 1.0f) * strength;
  });
  auto motion =
      std::make_unique<SwingMotion<LocalPosition>>(LocalPosition{transform}, std::move(offsets));
  return Play(transform, seconds, std::move(motion)).Ease(Easing::Linear);
}

}  // namespace engine
