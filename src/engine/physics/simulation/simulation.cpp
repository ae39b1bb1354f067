/*
 * Carries changes of colliders and bodies into the solver and the search tree, runs the steps, and
 * notes which colliders met. Reported shapes wait in a queue until Refresh reads them anew:
 * rearranged ones are detached and attached again, moved ones go through Follow. BeginStep opens a
 * step and Step ends it: refresh, launch, solve, hold bodies out of scenery, land, refresh again,
 * look for triggers, deliver. ShowBodies and TreeFor adopt written transforms before they do their
 * own work.
 */
#include "engine/physics/simulation/simulation.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/simulation/mover.h"
#include "engine/physics/simulation/sweep.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Reading the transform also makes it report its next move.
PlacedForm ReadPlacedForm(const Shape& shape) {
  shape.collider.transform().revision();
  return PlacedForm::Of(shape.collider, shape.carrier ? &shape.carrier->body : nullptr);
}

}  // namespace

void Simulation::SetMeets(int layer, LayerMask layers) {
  meets_.at(static_cast<size_t>(layer)) = layers;
  // Step refreshes only the layers in this mask, so moved shapes of a layer that meets nothing
  // wait for a query.
  if (layers.bits == 0) meetingLayers_.bits &= ~(1U << layer);
}

void Simulation::Remove(Shape& shape) {
  // The shape leaves its queue first, so that no later Refresh reaches it. The tree comes last, as
  // Detach still reads the volume of the leaf.
  Enqueue(shape, nullptr);
  Detach(shape);
  tree_.Remove(shape);
}

void Simulation::NoteMoved(Shape& shape) {
  // A shape that already waits in either queue is read anew in any case.
  if (shape.queue == nullptr) Enqueue(shape, &moved_[static_cast<size_t>(shape.layer)]);
}

void Simulation::NoteRearranged(Shape& shape) { Enqueue(shape, &rearranged_); }

void Simulation::Add(Mover& mover) {
  movers_.push_back(&mover);
  ChooseHull(mover);
  for (Collider* collider : mover.body.object().FindAllInHierarchy<Collider>()) {
    collider->OnRearranged();
  }
}

void Simulation::Remove(Mover& mover) {
  dynamics_.Remove(mover.solid);
  std::erase(movers_, &mover);
  for (Shape* shape : mover.shapes) {
    // Cleared here, so that the later Detach doesn't reach back into this mover. Attach then finds
    // the new carrier, or none.
    shape->carrier = nullptr;
    NoteRearranged(*shape);
  }
}

// Keeps a shape in at most one queue, the one that `shape.queue` points to. Null takes it out.
void Simulation::Enqueue(Shape& shape, std::vector<Shape*>* queue) {
  if (shape.queue == queue) return;
  if (shape.queue != nullptr) std::erase(*shape.queue, &shape);
  if (queue != nullptr) queue->push_back(&shape);
  shape.queue = queue;
}

ShapeTree& Simulation::TreeFor(LayerMask layers) {
  Refresh(layers);
  return tree_;
}

void Simulation::Refresh(LayerMask layers) {
  AdoptWrites();
  // Done for all layers, whatever was asked for, since Attach may change a shape's layer.
  for (Shape* shape : rearranged_) {
    shape->queue = nullptr;
    Detach(*shape);
    Attach(*shape);
  }
  rearranged_.clear();
  for (int layer = 0; layer < Layers::kMost; ++layer) {
    if (!layers.Has(layer)) continue;
    std::vector<Shape*>& moved = moved_[static_cast<size_t>(layer)];
    for (Shape* shape : moved) {
      // Cleared so that NoteMoved accepts the next move.
      shape->queue = nullptr;
      Follow(*shape);
    }
    moved.clear();
  }
}

void Simulation::Detach(Shape& shape) {
  if (shape.fixture) {
    WakeBodiesNear(shape);
    dynamics_.Remove(*shape.fixture);
    shape.fixture.reset();
  }
  if (Mover* carrier = std::exchange(shape.carrier, nullptr)) {
    // Taken off the list before a new hull is chosen, or it could be chosen again. Afterwards
    // neither fixture nor hull uses the form, so Become may replace it.
    std::erase(carrier->shapes, &shape);
    if (carrier->hull() == &shape) ChooseHull(*carrier);
  }
}

void Simulation::Attach(Shape& shape) {
  const Body* body = shape.collider.body();
  // Set before the form is read, as it decides between the body's frame and the world. A body
  // without a mover leaves its shapes to count as scenery.
  shape.carrier = body ? body->mover_.get() : nullptr;
  shape.layer = shape.collider.object().layer();
  shape.Become(ReadPlacedForm(shape));
  tree_.Place(shape);

  const bool solid = !shape.trigger && MetBy(shape).bits != 0;
  if (shape.carrier != nullptr) {
    std::vector<Shape*>& shapes = shape.carrier->shapes;
    shapes.insert(std::ranges::upper_bound(shapes, shape.id, {}, &Shape::id), &shape);
    // Asked even when there is a hull, since an older shape takes precedence.
    if (solid) ChooseHull(*shape.carrier);
  } else if (solid) {
    shape.fixture = std::make_unique<btCollisionObject>();
    shape.fixture->setCollisionShape(shape.form.get());
    shape.fixture->setWorldTransform(shape.frame);
    shape.fixture->setFriction(shape.collider.friction);
    shape.fixture->setUserPointer(&shape);
    dynamics_.Add(*shape.fixture, shape.layer, MetBy(shape));
    WakeBodiesNear(shape);
  }
}

void Simulation::Follow(Shape& shape) {
  const PlacedForm placed = ReadPlacedForm(shape);
  const bool reshaped = placed.geometry != shape.placed.geometry;
  if (!reshaped && placed.pose == shape.placed.pose) {
    // The pose is the same within the body, but the body itself may have moved, and the leaf with
    // it.
    if (shape.carrier != nullptr) tree_.Place(shape);
    return;
  }
  // The solver's body stands at the centre of the hull, so a hull that shifts has to be set again,
  // as does a form that changes.
  if (reshaped || (shape.carrier != nullptr && shape.carrier->hull() == &shape)) {
    Detach(shape);
    return Attach(shape);
  }
  shape.Become(placed);
  tree_.Place(shape);
  if (shape.fixture) {
    shape.fixture->setWorldTransform(shape.frame);
    dynamics_.updateSingleAabb(shape.fixture.get());
    WakeBodiesNear(shape);
  }
}

void Simulation::ChooseHull(Mover& mover) {
  // The list is sorted by id: of trigger 3 and solids 5 and 8, shape 5 becomes the hull.
  const auto first = std::ranges::find_if(
      mover.shapes, [&](const Shape* shape) { return !shape->trigger && MetBy(*shape).bits != 0; });
  Shape* hull = first == mover.shapes.end() ? nullptr : *first;
  dynamics_.Remove(mover.solid);
  mover.SetHull(hull);
  dynamics_.Add(mover.solid, hull ? hull->layer : 0, hull ? MetBy(*hull) : LayerMask{});
}

void Simulation::WakeBodiesNear(const Shape& shape) {
  for (Mover* mover : movers_) {
    const Shape* hull = mover->hull();
    if (hull != nullptr && !mover->solid.isActive() &&
        Intersect(hull->leaf->volume, shape.leaf->volume)) {
      mover->solid.activate();
    }
  }
}

void Simulation::AdoptWrites() {
  for (Mover* mover : movers_) mover->AdoptWrites(inStep_);
}

void Simulation::BeginStep() {
  // Comes first, as the movers then put their transforms back to the last step's end, which would
  // wipe out what code wrote.
  AdoptWrites();
  for (Mover* mover : movers_) mover->BeginStep();
  inStep_ = true;
}

void Simulation::Step(float seconds) {
  // Runs while `inStep_` still holds, so that turns written during the step are spread over it.
  Refresh(meetingLayers_);
  inStep_ = false;
  if (!movers_.empty()) {
    for (Mover* mover : movers_) mover->Launch(seconds);
    for (const auto& [a, b, point, normal] : dynamics_.Step(seconds)) {
      meetings_.Note(a->collider, b->collider, Rounded(point), Rounded(normal));
    }
    for (Mover* mover : movers_) {
      // Corrects the solver's result before Land takes it over.
      KeepOutOfScenery(*mover);
      mover->Land();
    }
    // The bodies have moved, so the tree must catch up before triggers are searched.
    Refresh(meetingLayers_);
    for (const Mover* mover : movers_) NoteTriggerOverlaps(*mover);
  }
  meetings_.Deliver();
}

void Simulation::KeepOutOfScenery(Mover& mover) {
  const Shape* hull = mover.hull();
  if (hull == nullptr || !mover.solid.isActive()) return;
  btTransform& end = mover.solid.getWorldTransform();
  // The hull's placement is still that of the last step, as Land hasn't run. The sweep takes the
  // final attitude throughout, so it only shifts the hull.
  const btTransform start(end.getBasis(), hull->Placement().getOrigin());
  end.setOrigin(SlideAlongScenery(tree_, *hull, start, end.getOrigin(), MetBy(*hull),
                                  mover.solid.getLinearFactor()));
}

void Simulation::NoteTriggerOverlaps(const Mover& mover) {
  for (const Shape* shape : mover.shapes) {
    if (MetBy(*shape).bits == 0) continue;
    FindTriggerOverlaps(tree_, *shape, MetBy(*shape), overlaps_);
    for (const Shape* other : overlaps_) meetings_.Note(shape->collider, other->collider);
  }
}

void Simulation::ShowBodies(float fraction) {
  AdoptWrites();
  for (Mover* mover : movers_) mover->Show(fraction);
}

}  // namespace engine
