/*
 * Sorts a level's colliders into kinds of pieces once, when a Course is built, and later cuts out
 * the stretch that a runner can reach. Between the two, Watch() compares transform revisions to
 * find the solid pieces that move and records them in tracks. It has to run every frame before
 * Ahead(), which relies on those blocks and tracks. Pieces that aren't solid keep the block they
 * were built with, except trampolines on conveyors, which are read afresh in each Ahead().
 */
#include "playtest/autopilot/course.h"

#include <algorithm>
#include <cmath>

#include "flow/toolkit/plix_extensions.h"
#include "race/course/conveyor.h"
#include "race/course/finishline.h"
#include "race/course/springboard.h"
#include "race/course/stairs/ending_step.h"
#include "race/course/target.h"
#include "race/course/trampoline_behavior.h"
#include "race/course/volumes/tutorial_volume.h"
#include "race/layers.h"
#include "race/pickups/diamond_behavior.h"
#include "race/runners/player_behavior.h"

namespace playtest {
namespace {

using namespace vaultrix;
using Kind = Piece::Kind;
using PlixExtensions::IsInLayerMask;

/// A runner touches nothing that is further from its middle than this, along the course or aside.
constexpr float kReach = 1.25f;

std::optional<Kind> KindOfTrigger(const SceneObject& object) {
  if (object.Find<DiamondBehavior>()) return Kind::Diamond;
  if (object.Find<Springboard>()) return Kind::Springboard;
  if (object.Find<TutorialVolume>()) return Kind::Hint;
  const Finishline* line = object.Find<Finishline>();
  if (line == nullptr) return std::nullopt;
  return line->endLevel ? Kind::EndLine : Kind::RaceLine;
}

std::optional<Kind> KindOf(const engine::Collider& collider) {
  const SceneObject& object = collider.object();
  if (collider.body() != nullptr) return std::nullopt;
  if (IsInLayerMask(object, kTrampolineLayer)) {
    // What lies on a belt comes and goes, so it is looked up when it is needed.
    return object.FindInParents<Conveyor>() ? std::nullopt : std::optional(Kind::Trampoline);
  }
  // This comes before the trigger and layer tests, so a yellow target is one whatever its collider
  // is. Targets of other ranks fall through and are sorted like anything else.
  if (const Target* target = object.Find<Target>()) {
    if (target->rank == Target::TargetRank::Yellow) return Kind::YellowTarget;
  }
  if (collider.isTrigger) return KindOfTrigger(object);
  if (IsInLayerMask(object, kObstacleLayer)) return Kind::Obstacle;
  if (!IsInLayerMask(object, kDefaultLayer)) return std::nullopt;
  const EndingStep* step = object.Find<EndingStep>();
  return step != nullptr && !step->isLastStep ? Kind::Step : Kind::Ground;
}

}  // namespace

// CellOf() needs the first two members, so they must be initialized before the cells. From 0 to
// 10.5 the last cell is 10, which makes 11 cells.
Stretch::Stretch(float start, float end)
    : start_(start), lastCell_(static_cast<int>(end - start)), cells_(CellOf(end) + 1) {}

void Stretch::Add(const Piece& piece, const engine::Bounds& room) {
  // The reach is added here so that Near() has to look into one cell only. With a start of 0, a
  // piece from z 3 to 4 covers 1.75 to 5.25 and goes into cells 1 to 5. Whatever sticks out at the
  // ends is clamped into the outermost cells.
  for (size_t i = CellOf(room.min().z - kReach); i <= CellOf(room.max().z + kReach); ++i) {
    cells_[i].push_back(static_cast<int>(pieces.size()));
  }
  pieces.push_back(piece);
  moves = moves || piece.track != nullptr;
  if (piece.solid()) lowestGround = std::min(lowestGround.value_or(room.max().y), room.max().y);
}

Course::Course(PlayerBehavior& runner)
    : runner_(runner), watchedAt_(runner.engine().time().scaled()) {
  engine::Scenes& scenes = runner.engine().scenes();
  for (engine::Collider* collider : scenes.FindAll<engine::Collider>()) {
    const std::optional<Kind> kind = KindOf(*collider);
    if (!kind) continue;
    const Piece piece{*kind, collider, Block::Of(*collider)};
    if (piece.solid()) {
      solids_.push_back({piece, collider->transform().revision()});
    } else {
      others_.push_back(piece);
    }
  }
  // Ahead() walks the solid pieces in this order and before the others, which gives
  // Stretch::pieces its order.
  std::ranges::stable_sort(solids_, {}, [](const Known& solid) {
    return solid.piece.block.center.z - solid.piece.block.extents().z;
  });
  for (Conveyor* conveyor : scenes.FindAll<Conveyor>()) conveyors_.emplace_back(conveyor);
}

void Course::Watch() {
  const double now = runner_->engine().time().scaled();
  for (auto& [piece, revision] : solids_) {
    if (!piece.collider) continue;
    if (const auto current = piece.collider->transform().revision(); current != revision) {
      // The track starts with the old block at the time of the previous look, so this must happen
      // before the block is overwritten. That way the first move already has both its ends.
      if (!piece.track) piece.track = std::make_shared<Track>(piece.block, watchedAt_);
      piece.block = Block::Of(*piece.collider);
      revision = current;
    }
    // Once it has a track, a piece is observed in frames without movement too, so its pauses are
    // recorded as well.
    if (piece.track) piece.track->Observe(piece.block, now);
  }
  watchedAt_ = now;
}

bool Course::Counts(const Piece& piece) const {
  if (!piece.collider || !piece.collider->running()) return false;
  const SceneObject& object = piece.collider->object();
  // The kind was settled when the piece was read, but the layer can change since, and a trampoline
  // that has left its layer no longer counts.
  if (piece.kind == Kind::Trampoline) return IsInLayerMask(object, kTrampolineLayer);
  if (piece.kind != Kind::Hint) return true;
  const TutorialVolume& volume = object.Require<TutorialVolume>();
  const bool failed = runner_->gameData->gameInstance.consecutiveFailed > 0;
  return !(failed ? volume.onlyIfNotFailed : volume.onlyIfFailed);
}

Stretch Course::Ahead(Vector3 position, float end) {
  constexpr float kRoomToMove = 12;  // Along the course, for a piece that moves.
  const float start = position.z - kReach;
  Stretch stretch(start, end + kReach);
  const auto consider = [&](const Piece& piece) {
    engine::Bounds room{piece.block.center, piece.block.extents()};
    const auto within = [&](float slack) {
      return room.max().z + slack > start && room.min().z - slack < end + kReach;
    };
    // The present block, with room to spare, decides whether a track is worth studying. Its whole
    // range then replaces the block in the tests below.
    if (piece.track && within(kRoomToMove)) {
      piece.track->Study(piece.kind == Kind::Obstacle);
      room = piece.track->range();
    }
    // Something 0.5 to either side counts up to 1.75 from the runner's x. A drifting piece is
    // taken at any x, as the belt may still carry it into the lane.
    const bool inLane = std::abs(room.center.x - position.x) < room.extents.x + kReach;
    if (within(0) && (inLane || piece.drift != 0) && Counts(piece)) stretch.Add(piece, room);
  };

  for (const Known& solid : solids_) consider(solid.piece);
  for (const Piece& piece : others_) consider(piece);
  for (const auto& conveyor : conveyors_) {
    if (!conveyor) continue;
    for (const auto& trampoline : conveyor->trampolines) {
      auto* collider = trampoline ? trampoline->object().Find<engine::Collider>() : nullptr;
      if (collider == nullptr) continue;
      consider({Kind::Trampoline, collider, Block::Of(*collider), nullptr, -conveyor->speed});
    }
  }
  return stretch;
}

}  // namespace playtest
