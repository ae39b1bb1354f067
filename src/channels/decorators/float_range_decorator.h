#pragma once

#include "channels/families/families.h"
#include "channels/tooling/attributes.h"

namespace TavikData {

/// Keeps a float within a range. A `FloatVar` runs no decorators, so it needs a `TavikVar<float>`.
class TavikFloatRangeDecorator final : public TavikDataDecoratorBase<float> {
 public:
  static constexpr DecoratorDescriptionAttribute kDescription{
      "Clamps a FloatVariable when its value is set."};

  static void Describe(Type<TavikFloatRangeDecorator>& type);

  float min() const { return _min; }
  float max() const { return _max; }
  /// Told this decorator, the value that is kept and the one that was written.
  EventRelayView<Ref<TavikFloatRangeDecorator>, float, float> onRangeClamped() {
    return _onRangeClamped;
  }

  float OnUpdated(const float& newValue) override;

 private:
  float _min = 0;  ///< Wins where it lies above `_max`.
  float _max = 0;
  EventRelay<Ref<TavikFloatRangeDecorator>, float, float> _onRangeClamped;
};

}  // namespace TavikData
