#pragma once

#include <array>
#include <vector>

#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/meetings.h"
#include "engine/physics/simulation/shape_tree.h"

namespace engine {

/// Keeps the solver in step with the scene. Colliders report their changes and are looked at again
/// only when a step or a query needs their layer, so those that idle or meet nothing cost nothing.
class Simulation {
 public:
  Simulation() { meets_.fill(LayerMask::All()); }

  /// Only before the first collider is added.
  void SetMeets(int layer, LayerMask layers);

  void Add(Shape& shape) { NoteRearranged(shape); }
  void Remove(Shape& shape);
  void NoteMoved(Shape& shape);
  void NoteRearranged(Shape& shape);
  void Add(Mover& mover);
  void Remove(Mover& mover);

  void BeginStep();
  void Step(float seconds);
  void ShowBodies(float fraction);

  /// The search tree, up to date for the shapes of `layers`.
  ShapeTree& TreeFor(LayerMask layers);

 private:
  LayerMask MetBy(const Shape& shape) const { return meets_[static_cast<size_t>(shape.layer)]; }

  static void Enqueue(Shape& shape, std::vector<Shape*>* queue);
  void Refresh(LayerMask layers);
  /// Takes a shape out of the solver and off its body, and puts it where it now belongs.
  void Detach(Shape& shape);
  void Attach(Shape& shape);
  void Follow(Shape& shape);
  void ChooseHull(Mover& mover);
  void WakeBodiesNear(const Shape& shape);

  void AdoptWrites();
  void KeepOutOfScenery(Mover& mover);
  void NoteTriggerOverlaps(const Mover& mover);

  std::array<LayerMask, Layers::kMost> meets_;
  LayerMask meetingLayers_ = LayerMask::All();  ///< Those that meet any layer.
  Dynamics dynamics_;
  ShapeTree tree_;
  Meetings meetings_;
  std::vector<Mover*> movers_;
  bool inStep_ = false;

  std::vector<Shape*> rearranged_;
  std::array<std::vector<Shape*>, Layers::kMost> moved_;  ///< By layer.
  std::vector<Shape*> overlaps_;                          ///< Scratch space.
};

}  // namespace engine
