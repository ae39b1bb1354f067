/*
 * Implements what channels have in common: references that wait to be switched on, and the
 * decorators that act on a channel. A decorable channel has its own decorators and groups handed
 * down by multis; it becomes the owner of both and keeps `_hasDecorators` in step with them.
 * Queries filter these into one static scratch list, which the caller copies out before the next
 * query clears it.
 */
#include "channels/assets/channel_base.h"

#include <algorithm>

#include "channels/assets/multi.h"
#include "channels/references/reference.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace TavikData {

void TavikBase::AutoBindingHelper::RequestAutoBinding(TavikRefBase& reference) {
  // An event never serves its queue, which would otherwise grow with every scene that is loaded.
  ForgetExpired();
  const Ref<TavikRefBase> request = reference;
  if (std::ranges::find(_refsToBind, request) == _refsToBind.end()) _refsToBind.push_back(request);
}

void TavikBase::AutoBindingHelper::AutoBind() {
  // The queue is emptied before the loop, so a request made while a reference is being switched on
  // goes into a fresh list and does not disturb this one.
  for (const Ref<TavikRefBase>& reference : std::exchange(_refsToBind, {})) {
    if (reference) reference->UnbindOnDestroy(true);
  }
}

// A reference whose target is gone compares equal to null, so this removes exactly those.
void TavikBase::AutoBindingHelper::ForgetExpired() { std::erase(_refsToBind, nullptr); }

void TavikBase::Describe(Type<TavikBase>& type) {
  type.Field("_description", &TavikBase::_description);
}

Decorators TavikBindableBase::_tempGetDecorators;

void TavikBindableBase::Describe(Type<TavikBindableBase>& type) {
  type.Base<TavikBase>().Field("_decorators", &TavikBindableBase::_decorators);
}

// The result counts only what this call added. With two entries kept from before and three
// accepted now, it gives 3 while the list holds 5.
int TavikBindableBase::PopulateTempDecorators(DecoratorFilter accepts, const Decorators& decorators,
                                              bool clear) {
  if (clear) _tempGetDecorators.clear();
  const int before = _tempDecoratorCount();
  for (const auto& decorator : decorators) {
    if (decorator && accepts(*decorator)) _tempGetDecorators.push_back(decorator);
  }
  return _tempDecoratorCount() - before;
}

// A group is found by its multi, so each multi has at most one. Replacing it keeps its place in
// the order, while removing it and handing it down again puts it last.
void TavikDecorableBase::SetMultiDecorators(const Decorators& decorators, TavikMultiBase& multi) {
  const auto group =
      std::ranges::find(_multiDecorators, Ref<TavikMultiBase>(multi), &MultiGroup::multi);
  Own(decorators);
  if (group == _multiDecorators.end()) {
    if (!decorators.empty()) _multiDecorators.push_back({multi, decorators});
  } else if (decorators.empty()) {
    _multiDecorators.erase(group);
  } else {
    group->decorators = decorators;
  }
  // Has to follow the change to the groups, since the flag is worked out from them.
  EvalHasDecorators();
  WarnMultiDecorators();
}

void TavikDecorableBase::OnEnable() {
  EvalHasDecorators();
  Own(_decorators);
}

void TavikDecorableBase::EvalHasDecorators() {
  // The base version overwrites the flag from the channel's own decorators, so it runs first and
  // the groups can then only raise it.
  TavikBindableBase::EvalHasDecorators();
  if (!_multiDecorators.empty()) _hasDecorators = true;
}

ListenerBinding TavikDecorableBase::WatchActiveScene(
    Listener<Ref<engine::Scene>, Ref<engine::Scene>> listener) const {
  return engine().scenes().onActiveChanged().Bind(std::move(listener));
}

void TavikDecorableBase::Own(const Decorators& decorators) {
  for (const auto& decorator : decorators) {
    if (decorator) decorator->SetOwner(*this);
  }
}

void TavikDecorableBase::WarnMultiDecorators() const {
  // A single group has a clear order. With two or more, the warning is logged again at each
  // hand-down that leaves them so.
  if (_multiDecorators.size() < 2) return;
  std::string groups;
  for (const MultiGroup& group : _multiDecorators) {
    groups += fmt::format("\n{} : {} decorator(s)", group.multi->name(), group.decorators.size());
  }
  engine().log().Warning(
      fmt::format("TavikData {} has external decorators from {} TavikMultis. Order of these groups "
                  "of decorators is undefined.{}",
                  name(), _multiDecorators.size(), groups));
}

void TavikDecorableBase::CollectDecorators(DecoratorFilter accepts, bool includeMultis) const {
  // Only this first call clears the scratch list; the groups are appended, so the channel's own
  // decorators come before those of any multi.
  PopulateTempDecorators(accepts, _decorators, true);
  if (!includeMultis) return;
  for (const MultiGroup& group : _multiDecorators) {
    PopulateTempDecorators(accepts, group.decorators, false);
  }
}

}  // namespace TavikData
