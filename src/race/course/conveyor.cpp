/*
 * Keeps a row of trampolines moving along a belt while the game is being played. Populate lays the
 * first row; after that OnFrame slides each trampoline, drops collected ones from the list and
 * replaces one that passes the end with a new one at the start.
 */
#include "race/course/conveyor.h"

#include "engine/physics/collider.h"
#include "engine/picture/mesh_renderer.h"
#include "race/course/trampoline_behavior.h"

namespace vaultrix {
namespace {

/// The belt's shader counts its speed in tenths, towards +x.
constexpr float kScrollPerSpeed = -10;

}  // namespace

void Conveyor::Describe(engine::Type<Conveyor>& type) {
  type.Base<PlixBehavior>()
      .Field("speed", &Conveyor::speed)
      .Field("trampolineTemplate", &Conveyor::trampolineTemplate)
      .Field("offset", &Conveyor::offset)
      .Field("visual", &Conveyor::visual)
      .Field("trampolinesParent", &Conveyor::trampolinesParent);
}

void Conveyor::Check(const engine::Node& node) const {
  // Populate divides the belt's width by it.
  if (offset <= 0) node.Fail("\"offset\" must be above 0");
}

void Conveyor::OnFirstFrame() {
  // Has to be found before Populate, which reads the width from it.
  _collider = object().FindInHierarchy<engine::BoxCollider>();
  visual->Require<engine::MeshRenderer>().material().SetVector("_Speed",
                                                               {kScrollPerSpeed * speed, 0, 0, 0});
  Populate();
}

void Conveyor::Populate() {
  // A width of 7 with an offset of 2 gives 3 + 1 = 4 trampolines, at 0, 2, 4 and 6.
  const int count = static_cast<int>(width() / offset) + 1;
  for (int i = 0; i < count; ++i) Spawn(offset * static_cast<float>(i));
}

void Conveyor::OnFrame() {
  if (gameData->gameState.value() != GameState::Playing) return;
  const float endOfBelt = transform().position().x + width();
  // The sign is turned: a speed of -2 over 0.5 s slides by +1 along x.
  const Vector3 slide = -kRight * speed * engine().time().delta();

  // Going backwards keeps the indices still to come valid after an erase, and what Spawn appends
  // isn't visited in this frame.
  for (auto i = std::ssize(trampolines); i-- > 0;) {
    // A copy of the reference, since the entry is erased before its object is destroyed.
    const Ref<TrampolineBehavior> trampoline = trampolines[static_cast<size_t>(i)];
    if (!trampoline || trampoline->hasBeenCollected()) {
      trampolines.erase(trampolines.begin() + i);
    } else if (Transform& place = trampoline->transform(); place.position().x > endOfBelt) {
      trampolines.erase(trampolines.begin() + i);
      trampoline->object().Destroy();
      Spawn(0);
    } else {
      place.setPosition(place.position() + slide);
    }
  }
}

// Extents are half the size, hence the doubling.
float Conveyor::width() const { return 2 * _collider->bounds().extents.x; }

void Conveyor::Spawn(float distance) {
  const Vector3 place = trampolinesParent->transform().position() + transform().right() * distance;
  SceneObject& copy =
      engine().scenes().Copy(*trampolineTemplate, place, kNoRotation, trampolinesParent.get());
  trampolines.emplace_back(copy.Require<TrampolineBehavior>());
}

}  // namespace vaultrix
