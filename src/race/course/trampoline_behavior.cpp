/*
 * Takes a trampoline through its states by switching layer, collider and parent. At creation it
 * finds its collider and takes on its lane's look; Collect puts it on the carried layer, Jump
 * turns the collider off, and Break detaches it, turns the collider on again and adds a body so
 * that physics takes over. Jump and Break use the collider without a check, so the object needs
 * one in its hierarchy.
 */
#include "race/course/trampoline_behavior.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/picture/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "flow/analytics/analytics.h"
#include "flow/toolkit/plix_extensions.h"
#include "race/layers.h"
#include "race/race_manager.h"

namespace vaultrix {
namespace {

constexpr float kReversedLift = 0.65f;
constexpr Vector3 kUpsideDown{180, 0, 0};
constexpr float kRecolorSeconds = 0.5f;
constexpr Vector3 kBouncePunch{0.75f, -2.25f, 0.75f};
constexpr float kBounceSeconds = 1;

}  // namespace

void TrampolineBehavior::Describe(engine::Type<TrampolineBehavior>& type) {
  type.Base<PlixBehavior>()
      .Field("botMaterial", &TrampolineBehavior::botMaterial)
      .Field("_materialIndex", &TrampolineBehavior::_materialIndex);
}

void TrampolineBehavior::OnCreate() {
  _collider = object().FindInHierarchy<engine::Collider>();
  if (object().childCount() > 0) object().child(0).setActive(false);

  auto* renderer = object().Find<engine::MeshRenderer>();
  if (renderer == nullptr) return;
  // The root object's name tells the lane, so the trampoline must already hang under its lane's
  // root when it is created.
  if (object().root().name().find(RaceManager::kSecondLane) != std::string::npos) {
    renderer->setSharedMaterial(botMaterial, _materialIndex);
  }
  // Comes after the swap of materials, so that white also wins in the second lane.
  if (gameData->gameSettings.grayscaledTrampolines.value) {
    renderer->material(_materialIndex).setColor(engine::kWhite);
  }
}

void TrampolineBehavior::OnFirstFrame() {
  const auto* analytics = gameData->GetManager<Analytics>();
  if (analytics == nullptr || !analytics->ReverseCollectableTrampolines) return;
  transform().setPosition(transform().position() + kUp * kReversedLift);
  transform().setRotation(engine::FromEuler(kUpsideDown));
}

void TrampolineBehavior::Collect() {
  if (auto* renderer = object().Find<engine::MeshRenderer>()) {
    const Color anyPureColor = engine().random().ColorBetween({0, 1, 1}, {1, 1, 1});
    engine::Material& material = renderer->material(_materialIndex);
    engine().tweens().Value(
        material, [&material] { return material.color(); },
        [&material](Color color) { material.setColor(color); }, anyPureColor, kRecolorSeconds);
  }
  MoveToLayer(kCarriedLayer);
  _collected = true;
}

void TrampolineBehavior::Jump() {
  _collider->setEnabled(false);
  // A punch that is still running would otherwise work on the same scale as the new one.
  engine().tweens().Stop(transform());
  engine().tweens().PunchScale(transform(), kBouncePunch, kBounceSeconds);
}

void TrampolineBehavior::Break() {
  object().SetParent(nullptr);
  transform().setPosition(transform().position() - kForward);
  MoveToLayer(kDefaultLayer);
  // Jump may have turned it off, and the body needs it to land on anything.
  _collider->setEnabled(true);
  object().Add<engine::Body>();
}

void TrampolineBehavior::MoveToLayer(std::string_view layerName) {
  PlixExtensions::SetLayerRecursively(&object(), engine().layers().IndexOf(layerName));
}

}  // namespace vaultrix
