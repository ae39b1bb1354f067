#include "engine/physics/simulation/shape_tree.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Room around a shape that moves, so that small moves leave the tree as it is.
constexpr double kSlack = 0.5;
/// Shapes that are added in a row grow the tree into a list, so it is rebuilt after this many.
constexpr int kManyAdded = 64;
/// The rebuild pairs off groups up to this size, in cubic time.
constexpr int kBottomUpLeaves = 4;
constexpr double kWorldSize = 1e9;

struct Gatherer final : btDbvt::ICollide {
  Gatherer(ShapeTree::Filter admitted, std::vector<Shape*>& into) : filter(admitted), found(into) {}

  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    auto* shape = static_cast<Shape*>(leaf->data);
    if (filter.Admits(*shape)) found.push_back(shape);
  }

  ShapeTree::Filter filter;
  std::vector<Shape*>& found;
};

/// Keeps the nearest hit.
struct NearestHit final : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
    normal = result.m_hitNormalLocal;
    return m_closestHitFraction = result.m_hitFraction;
  }

  btVector3 normal{0, 0, 0};
};

btTransform At(const btVector3& point) { return btTransform(btMatrix3x3::getIdentity(), point); }

}  // namespace

void ShapeTree::Place(Shape& shape) {
  btDbvtVolume volume = shape.VolumeAt(shape.Placement());
  // The rebuild never ends on a volume that is no number, so what is that far out meets nothing.
  if (!(volume.Mins().length() + volume.Maxs().length() < kWorldSize)) return Remove(shape);
  if (shape.leaf == nullptr) {
    shape.leaf = tree_.insert(volume, &shape);
    ++added_;
  } else {
    tree_.update(shape.leaf, volume, kSlack);
  }
}

void ShapeTree::Remove(Shape& shape) {
  if (shape.leaf != nullptr) tree_.remove(std::exchange(shape.leaf, nullptr));
}

const std::vector<Shape*>& ShapeTree::Near(const btDbvtVolume& volume, Filter filter) {
  if (added_ > kManyAdded) {
    tree_.optimizeTopDown(kBottomUpLeaves);
    added_ = 0;
  }
  found_.clear();
  Gatherer gatherer(filter, found_);
  tree_.collideTVNoStackAlloc(tree_.m_root, volume, stack_, gatherer);
  std::sort(found_.begin(), found_.end(), [](auto* a, auto* b) { return a->id < b->id; });
  return found_;
}

std::optional<RayHit> ShapeTree::CastRay(const btVector3& from, const btVector3& to,
                                         Filter filter) {
  const btVector3 ends[] = {from, to};
  const btSphereShape start(1e-6);
  NearestHit nearest;
  Shape* hit = nullptr;
  for (Shape* shape : Near(btDbvtVolume::FromPoints(ends, 2), filter)) {
    const btTransform placement = shape->Placement();
    if (Overlap(start, At(from), *shape->form, placement)) continue;
    const btScalar before = nearest.m_closestHitFraction;
    btCollisionWorld::rayTestSingle(At(from), At(to), nullptr, shape->form.get(), placement,
                                    nearest);
    if (nearest.m_closestHitFraction < before) hit = shape;
  }
  if (hit == nullptr) return std::nullopt;
  const btVector3 point = from.lerp(to, nearest.m_closestHitFraction);
  return RayHit{.collider = &hit->collider,
                .point = Rounded(point),
                .normal = Rounded(nearest.normal),
                .distance = static_cast<float>(from.distance(point))};
}

}  // namespace engine
