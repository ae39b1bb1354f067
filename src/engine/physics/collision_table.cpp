/*
 * Turns rules between sets of layers into one mask per layer, and hands these to the simulation
 * when the table is enabled.
 */
#include "engine/physics/collision_table.h"

#include "engine/engine.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

void CollisionTable::Rule::Describe(Type<Rule>& type) {
  type.Field("layers", &Rule::layers).Field("meet", &Rule::meet);
}

void CollisionTable::Describe(Type<CollisionTable>& type) {
  type.Field("rules", &CollisionTable::rules);
}

LayerMask CollisionTable::MetBy(int layer) const {
  LayerMask met;
  for (const Rule& rule : rules) {
    // Reading each rule from both sides keeps meeting mutual: with layers {1} and meet {2, 3},
    // layer 1 gains 2 and 3, while layers 2 and 3 each gain 1.
    if (rule.layers.Has(layer)) met.bits |= rule.meet.bits;
    if (rule.meet.Has(layer)) met.bits |= rule.layers.bits;
  }
  return met;
}

void CollisionTable::OnEnable() {
  for (int layer = 0; layer < Layers::kMost; ++layer) {
    engine().physics().simulation_->SetMeets(layer, MetBy(layer));
  }
}

}  // namespace engine
