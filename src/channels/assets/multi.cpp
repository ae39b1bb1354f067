/*
 * Keeps the elements of an indexed array, which starts from an authored list and grows when an
 * index beyond its end is fetched. References can wait for an index, and the next successful fetch
 * switches all of them on, whichever index it asked for.
 */
#include "channels/assets/multi.h"

#include "channels/errors.h"
#include "engine/engine.h"

namespace TavikData {

void TavikMultiBase::Describe(Type<TavikMultiBase>& type) {
  type.Base<TavikBindableBase>().Field("_maxSize", &TavikMultiBase::_maxSize);
}

void TavikMultiBase::RequestCtorAutoBinding(TavikRefBase& reference, int index) {
  _refsToBindByIndex[index].RequestAutoBinding(reference);
}

void TavikMultiBase::Reset(Elements authored) {
  _runtimeList = std::move(authored);
  grown_.clear();
  UpdateDecorators();
}

TavikDecorableBase* TavikMultiBase::Fetch(int index) {
  // Only an index past the end grows the array; a negative one goes straight to the check below.
  if (index >= count()) GrowToInclude(index);
  const size_t place = CheckedIndex(index, _runtimeList.size(), name());
  if (!_refsToBindByIndex.empty()) {
    // Serving a reference fetches its element, so the queue is emptied first.
    for (auto& waiting : std::exchange(_refsToBindByIndex, {})) waiting.second.AutoBind();
  }
  return _runtimeList[place].get();
}

void TavikMultiBase::ThrowMissingElement(int index) const {
  throw engine::MissingReference(fmt::format("Element {} of \"{}\" is missing", index, name()));
}

void TavikMultiBase::GrowToInclude(int index) {
  int target = index;
  // Growth also covers the indices that live references wait for. Fetching 2 while one waits for 5
  // makes the target 5, so the array grows to six elements.
  for (auto& [wanted, binder] : _refsToBindByIndex) {
    binder.ForgetExpired();
    if (binder.hasRefsToBind()) target = std::max(target, wanted);
  }
  // A maximum size below 1 means no limit.
  if (_maxSize >= 1 && target >= _maxSize) {
    throw AccessViolation(
        fmt::format("Attempting to get index {} from a TavikMulti with a maximum size of {}",
                    target, _maxSize));
  }
  while (count() <= target) {
    grown_.push_back(MakeElement(engine().assets()));
    _runtimeList.emplace_back(*grown_.back());
  }
  OnElementsAdded();
}

void TavikMultiBase::UpdateDecorators() {
  for (const auto& element : _runtimeList) {
    if (element) element->SetMultiDecorators(_decorators, *this);
  }
}

}  // namespace TavikData
