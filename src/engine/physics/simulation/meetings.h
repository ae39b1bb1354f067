#pragma once

#include <compare>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Remembers which colliders met in the last step, and tells the objects when a meeting is new.
class Meetings {
 public:
  /// Notes a meeting of this step. `normal` points from `b` towards `a`; triggers have none.
  void Note(Collider& a, Collider& b, Vector3 point = {}, Vector3 normal = {});
  /// Ends the step. The order is that of the colliders' ages, solid contacts first.
  void Deliver();

 private:
  struct Key {
    friend auto operator<=>(const Key&, const Key&) = default;

    bool trigger;
    int older;
    int younger;
  };
  struct Meeting {
    Key key;
    Ref<Collider> older;
    Ref<Collider> younger;
    Vector3 point;
    Vector3 normal;  ///< Towards the older one.
  };

  std::vector<Meeting> noted_;
  std::vector<Key> known_;  ///< Sorted.
};

}  // namespace engine
