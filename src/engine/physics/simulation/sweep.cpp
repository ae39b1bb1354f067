#include "engine/physics/simulation/sweep.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/simulation/mover.h"

namespace engine {
namespace {

/// An overlap that the solver undoes unseen; a shorter move can't make a deeper one.
constexpr double kHarmlessOverlap = 0.05;
/// How deep a sweep lets a shape in before it counts a hit, so that a floor it rests on is none.
constexpr double kSkin = 0.02;
/// A floor, a wall, and the corner between them.
constexpr int kMostSlides = 3;
constexpr int kMostTriggerSamples = 16;

struct Impact {
  double fraction = 1;
  btVector3 normal{0, 0, 0};
};

btTransform Moved(btTransform placement, const btVector3& by) {
  placement.getOrigin() += by;
  return placement;
}

btDbvtVolume SweptVolume(const Shape& shape, const btTransform& from, const btVector3& move) {
  btDbvtVolume volume = shape.VolumeAt(from);
  volume.SignedExpand(move);
  return volume;
}

Impact FirstImpact(ShapeTree& tree, const Shape& hull, const btTransform& from,
                   const btVector3& move, LayerMask layers) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  Impact first;
  for (const Shape* other : tree.Near(SweptVolume(hull, from, move), {layers, Triggers::Ignore})) {
    if (!other->fixture) continue;
    btContinuousConvexCollision sweep(hull.form.get(), other->form.get(), &simplex, &depth);
    btConvexCast::CastResult result;
    result.m_allowedPenetration = kSkin;
    if (sweep.calcTimeOfImpact(from, Moved(from, move), other->frame, other->frame, result) &&
        result.m_fraction < first.fraction) {
      first = {result.m_fraction, result.m_normal};
    }
  }
  return first;
}

}  // namespace

btVector3 SlideAlongScenery(ShapeTree& tree, const Shape& hull, btTransform start, btVector3 end,
                            LayerMask layers, const btVector3& free) {
  for (int slide = 0; slide < kMostSlides; ++slide) {
    const btVector3 move = end - start.getOrigin();
    if (move.length() < kHarmlessOverlap) break;
    const Impact impact = FirstImpact(tree, hull, start, move, layers);
    if (impact.fraction >= 1) break;
    // It is left just touching, at full speed: the next step stops it and reports the contact.
    const double depth = kSkin - (1 - impact.fraction) * move.dot(impact.normal);
    start.getOrigin() += move * impact.fraction + impact.normal * free * kSkin;
    end += impact.normal * free * depth;
  }
  return end;
}

void FindTriggerOverlaps(ShapeTree& tree, const Shape& shape, LayerMask layers,
                         std::vector<Shape*>& found) {
  const btTransform end = shape.Placement();
  const btVector3 back = -shape.carrier->travel;
  // Samples that lie closer than half its thickness leave no gap for a thin trigger.
  const int samples = std::clamp(static_cast<int>(std::ceil(2 * back.length() / shape.thickness())),
                                 1, kMostTriggerSamples);
  found.clear();
  for (Shape* other : tree.Near(SweptVolume(shape, end, back), {layers})) {
    if (other->carrier == shape.carrier || !(shape.trigger || other->trigger)) continue;
    const btTransform placement = other->Placement();
    for (int i = 0; i < samples; ++i) {
      if (!Overlap(*shape.form, Moved(end, back * i / samples), *other->form, placement)) continue;
      found.push_back(other);
      break;
    }
  }
}

}  // namespace engine
