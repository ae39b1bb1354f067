#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "playtest/autopilot/track.h"

namespace vaultrix {
class Conveyor;
class PlayerBehavior;
}  // namespace vaultrix

namespace playtest {

/// Something on the course, as far as it matters to a runner.
struct Piece {
  enum class Kind {
    Ground,
    Step,  ///< Ground that ends the level for a runner without trampolines.
    Obstacle,
    YellowTarget,
    Springboard,
    Hint,  ///< A tutorial volume, which forces a jump.
    Trampoline,
    Diamond,
    RaceLine,
    EndLine,
  };

  bool solid() const { return kind <= Kind::Obstacle; }
  const Block& At(double time) const { return track ? track->At(time) : block; }

  Kind kind;
  engine::Ref<engine::Collider> collider;
  Block block;
  std::shared_ptr<Track> track;  ///< For a solid piece that has been seen to move.
  float drift = 0;               ///< Its speed along x, on a conveyor.
};

/// The part of the course that lies ahead of the runner, sorted for finding pieces by their z.
class Stretch {
 public:
  Stretch(float start, float end);

  void Add(const Piece& piece, const engine::Bounds& room);
  /// The pieces that a runner at `z` may touch, as indices into `pieces`.
  const std::vector<int>& Near(float z) const { return cells_[CellOf(z)]; }

  std::vector<Piece> pieces;          ///< The solid ones first, in the order in which they begin.
  std::optional<float> lowestGround;  ///< The height of its top.
  bool moves = false;                 ///< A solid piece does.

 private:
  size_t CellOf(float z) const {
    return static_cast<size_t>(std::clamp(static_cast<int>(z - start_), 0, lastCell_));
  }

  float start_;
  int lastCell_;
  std::vector<std::vector<int>> cells_;  ///< One for each unit.
};

/// Reads the level that a runner is in. It only looks, and asks physics nothing.
class Course {
 public:
  explicit Course(vaultrix::PlayerBehavior& runner);

  /// Once a frame: follows the pieces that move.
  void Watch();
  /// What a runner can meet from `position` up to the depth `end`.
  Stretch Ahead(Vector3 position, float end);

 private:
  struct Known {
    Piece piece;
    std::uint32_t revision = 0;  ///< Of its transform, when `piece.block` was read.
  };

  /// It still stands on the course, and would act on the runner.
  bool Counts(const Piece& piece) const;

  engine::Ref<vaultrix::PlayerBehavior> runner_;
  std::vector<Known> solids_;
  std::vector<Piece> others_;
  std::vector<engine::Ref<vaultrix::Conveyor>> conveyors_;
  double watchedAt_;
};

}  // namespace playtest
