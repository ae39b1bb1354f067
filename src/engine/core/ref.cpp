#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct SlotPool {
  std::deque<detail::Slot> slots;
  std::vector<detail::Slot*> unused;
};

/// Never destroyed: a reference in a static variable may be read while the program exits.
SlotPool& Pool() {
  static SlotPool& pool = *new SlotPool;
  return pool;
}

}  // namespace

void detail::ThrowEmptyRef(const std::type_info& type) {
  throw MissingReference("A reference to a " + TypeName(type) + " is empty");
}

Referable::Referable() {
  SlotPool& pool = Pool();
  if (pool.unused.empty()) {
    slot_ = &pool.slots.emplace_back();
  } else {
    slot_ = pool.unused.back();
    pool.unused.pop_back();
  }
  slot_->target = this;
}

Referable::~Referable() { Expire(); }

void Referable::Expire() {
  if (slot_ == nullptr) return;
  slot_->target = nullptr;
  ++slot_->generation;
  Pool().unused.push_back(slot_);
  slot_ = nullptr;
}

}  // namespace engine
