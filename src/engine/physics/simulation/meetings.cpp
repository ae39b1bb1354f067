/*
 * Collects the pairs of colliders that touch during a step, then tells both sides about those that
 * did not touch in the step before. Note gives each pair one key whatever order it comes in, and
 * Deliver sorts by it, reports the new pairs and keeps the keys for the next step.
 */
#include "engine/physics/simulation/meetings.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Tell(Collider& own, const Contact& contact, bool trigger) {
  const auto tell = [&](SceneObject& object) {
    trigger ? object.DeliverTrigger(contact.other) : object.DeliverContact(contact);
  };
  const Body* body = own.body();
  tell(own.object());
  // A collider below its body reports to both objects; one on the body's own object reports once.
  if (body != nullptr && &body->object() != &own.object()) tell(body->object());
}

}  // namespace

void Meetings::Note(Collider& a, Collider& b, Vector3 point, Vector3 normal) {
  // The lower id goes first, and the normal flips with the swap so that it still points towards
  // the first collider.
  if (a.instanceId() > b.instanceId()) return Note(b, a, point, -normal);
  const Key key{a.isTrigger || b.isTrigger, a.instanceId(), b.instanceId()};
  noted_.push_back({key, a, b, point, normal});
}

void Meetings::Deliver() {
  // Sorting puts solid contacts before triggers, since false sorts before true. It also brings
  // repeats of a pair together and leaves the keys in the order that binary_search needs.
  std::ranges::sort(noted_, {}, &Meeting::key);
  const Key* previous = nullptr;
  for (const auto& [key, older, younger, point, normal] : noted_) {
    const bool repeated = previous != nullptr && *previous == key;
    previous = &key;
    if (repeated || std::ranges::binary_search(known_, key)) continue;
    // An earlier meeting may have used one of them up, as a pickup that two bodies reach at once.
    if (!older || !younger || !older->running() || !younger->running()) continue;
    Tell(*older, {*younger, point, normal}, key.trigger);
    Tell(*younger, {*older, point, -normal}, key.trigger);
  }
  known_.clear();
  // Skipped pairs are remembered too. A pair that parts for one step is missing here and counts as
  // new when it meets again.
  for (const Meeting& meeting : noted_) known_.push_back(meeting.key);
  noted_.clear();
}

}  // namespace engine
