/*
 * Describes the `_refType` field, which the readers of all value types share.
 */
#include "channels/references/value_reference.h"

namespace TavikData {

void TavikDataRefBase<>::Describe(Type<TavikDataRefBase>& type) {
  type.Base<TavikRefMultiableBase>().Field("_refType", &TavikDataRefBase::_refType);
}

}  // namespace TavikData
