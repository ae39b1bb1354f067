/*
 * Clamps each float that it is handed to the range from `_min` to `_max`, and announces those it
 * had to change.
 */
#include "channels/decorators/float_range_decorator.h"

namespace TavikData {

void TavikFloatRangeDecorator::Describe(Type<TavikFloatRangeDecorator>& type) {
  type.Base<TavikDecoratorBase>()
      .Field("_min", &TavikFloatRangeDecorator::_min)
      .Field("_max", &TavikFloatRangeDecorator::_max);
}

float TavikFloatRangeDecorator::OnUpdated(const float& newValue) {
  const float clamped = newValue < _min ? _min : std::min(newValue, _max);
  // With a range of 0 to 10, 12 is announced as 10 and 12, while 10 itself passes silently.
  if (clamped != newValue) _onRangeClamped.Dispatch(this, clamped, newValue);
  return clamped;
}

}  // namespace TavikData
