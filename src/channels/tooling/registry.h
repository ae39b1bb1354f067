#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "channels/assets/channel_base.h"
#include "channels/references/reference.h"
#include "engine/scene/component.h"

namespace TavikData {

/// Where authoring tools can list channels and references. The game never uses it. An entry goes
/// when its subject does.
class TavikDataRegistry final : public engine::Component {
 public:
  /// Each subject with its class, in the order of registration.
  template <class T>
  using Entries = std::vector<std::pair<Ref<T>, std::type_index>>;

  static void RegisterReference(TavikRefBase& reference);
  static void UnregisterReference(const Ref<TavikRefBase>& reference);
  static void RegisterTavik(TavikBase& asset);
  static void UnregisterTavik(TavikBase& asset);

  static Entries<TavikRefBase> GetTavikReferences();
  static Entries<TavikBase> GetTavikDatas();

 private:
  static Entries<TavikRefBase> _refs;
  static Entries<TavikBase> _tavik;
};

}  // namespace TavikData
