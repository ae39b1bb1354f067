#pragma once

#include "channels/assets/channel_base.h"

namespace TavikData {

/// A shared value that nothing writes and nobody listens to.
template <class T>
class TavikConst final : public TavikBase {
 public:
  static void Describe(Type<TavikConst>& type) {
    type.template Base<TavikBase>().Field("_value", &TavikConst::_value);
  }

  T value() const { return _value; }

 private:
  T _value{};
};

}  // namespace TavikData
