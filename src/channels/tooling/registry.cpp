/*
 * Keeps two static lists, of references and of channels, each subject paired with its type. Every
 * call that adds, removes or lists goes through Prune first, so entries of vanished subjects don't
 * pile up.
 */
#include "channels/tooling/registry.h"

namespace TavikData {
namespace {

template <class T>
using Entries = TavikDataRegistry::Entries<T>;

/// Removes the entries of `subject`, and those whose subjects are gone.
template <class T>
Entries<T>& Prune(Entries<T>& entries, const Ref<T>& subject = {}) {
  // With the default, empty `subject` this removes just the vanished ones.
  std::erase_if(entries, [&](const auto& entry) { return !entry.first || entry.first == subject; });
  return entries;
}

}  // namespace

Entries<TavikRefBase> TavikDataRegistry::_refs;
Entries<TavikBase> TavikDataRegistry::_tavik;

void TavikDataRegistry::RegisterReference(TavikRefBase& reference) {
  Prune(_refs).emplace_back(reference, typeid(reference));
}

void TavikDataRegistry::UnregisterReference(const Ref<TavikRefBase>& reference) {
  Prune(_refs, reference);
}

void TavikDataRegistry::RegisterTavik(TavikBase& asset) {
  // An asset registered again moves to the end instead of being listed twice.
  UnregisterTavik(asset);
  _tavik.emplace_back(asset, typeid(asset));
}

void TavikDataRegistry::UnregisterTavik(TavikBase& asset) { Prune<TavikBase>(_tavik, asset); }

// The caller gets a copy, which later registrations don't change.
Entries<TavikRefBase> TavikDataRegistry::GetTavikReferences() { return Prune(_refs); }

Entries<TavikBase> TavikDataRegistry::GetTavikDatas() { return Prune(_tavik); }

}  // namespace TavikData
