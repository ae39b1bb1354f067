/*
 * Answers a jump off a coloured patch with its rank and, where a beam template is set, copies a
 * beam under the patch's own root, scaled and tinted like the patch.
 */
#include "race/course/target.h"

#include "engine/picture/mesh_renderer.h"

namespace vaultrix {

void Target::Describe(engine::Type<Target>& type) {
  type.Base<PlixBehavior>()
      .Field("rank", &Target::rank)
      .Field("beamTemplate", &Target::beamTemplate)
      .Field("beamAnchor", &Target::beamAnchor_);
}

void Target::OnCreate() {
  if (beamAnchor_) return;
  beamAnchor_ = transform().parent() != nullptr ? transform().parent() : &transform();
}

Target::TargetRank Target::Jumped() {
  if (!beamTemplate) return rank;

  Vector3 foot = beamAnchor_->position();
  // Height and depth stay the anchor's: an anchor at (0, 1, 8) and a target at x = 2 put the beam
  // at (2, 1, 8).
  foot.x = transform().position().x;
  SceneObject& beam = engine().scenes().Copy(*beamTemplate, foot, kNoRotation, &object().root());
  beam.transform().setLocalScale(transform().worldScale());

  const Color color = object().Require<engine::MeshRenderer>().sharedMaterial()->color();
  if (auto* glow = beam.FindInHierarchy<engine::MeshRenderer>()) glow->material().setColor(color);
  return rank;
}

}  // namespace vaultrix
