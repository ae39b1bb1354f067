#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/layers.h"

namespace engine {

/// Says which layers meet, for solid contacts and triggers alike; queries ignore it. Content holds
/// at most one, and without it every layer meets every other.
class CollisionTable final : public Asset {
 public:
  /// Each of `layers` meets each of `meet`, and the other way round.
  struct Rule {
    static void Describe(Type<Rule>& type);

    LayerMask layers;
    LayerMask meet;
  };

  static void Describe(Type<CollisionTable>& type);

  /// The layers that `layer` meets.
  LayerMask MetBy(int layer) const;

  std::vector<Rule> rules;

 private:
  void OnEnable() override;
};

}  // namespace engine
