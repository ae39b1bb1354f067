/*
 * Flies a bonus along a path over the diamonds towards the ending stairs. Loading a level places
 * it and draws whether it appears; level start places it again and plans the waypoints, and
 * physics steps then push its body towards the front one. isActivatedInLevel gates the planning,
 * the flight and the report of a miss. The trigger clears it on a catch, so that the end of the
 * level doesn't report a miss as well.
 */
#include "race/pickups/golden_snitch.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/picture/picture.h"
#include "flow/analytics/analytics.h"
#include "race/contacts.h"
#include "race/course/stairs/ending_stairs.h"
#include "race/pickups/diamond_behavior.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

constexpr std::string_view kLogTag = "GoldenSnitch";
constexpr Vector3 kFirstWaypointLead{0, 0, 4};
constexpr Vector3 kAimShortBy{0, 0, 0.5f};
constexpr float kFullAcceleration = 1000;
constexpr float kPathShownSeconds = 3;

}  // namespace

void GoldenSnitch::Describe(engine::Type<GoldenSnitch>& type) {
  type.Base<PlixBehavior>()
      .Field("spawnChance", &GoldenSnitch::spawnChance)
      .Field("acceleration", &GoldenSnitch::acceleration)
      .Field("maximumSpeed", &GoldenSnitch::maximumSpeed)
      .Field("minimumSpeed", &GoldenSnitch::minimumSpeed)
      .Field("distanceThreshold", &GoldenSnitch::distanceThreshold)
      .Field("SpawnOffset", &GoldenSnitch::SpawnOffset)
      .Field("MinSpawnLevel", &GoldenSnitch::MinSpawnLevel)
      .Field("forceNextTrue", &GoldenSnitch::forceNextTrue)
      .Action("ForceGoldenSnitch", &GoldenSnitch::ForceGoldenSnitch);
}

void GoldenSnitch::OnCreate() {
  gameData->gameInstance.goldenSnitch = this;
  gameData->onLevelStart.BindListener({this, &GoldenSnitch::OnLevelStart});
  gameData->onLevelComplete.BindListener({this, &GoldenSnitch::NotRetrievedAnalytics});
  gameData->onLevelLoaded.BindListener({this, &GoldenSnitch::OnLevelLoaded});
}

void GoldenSnitch::OnLevelLoaded() {
  ForceResetPos();
  RandomizeSnitchSpawn();
}

void GoldenSnitch::OnLevelStart() {
  ForceResetPos();
  StartGoldenSnitch();
}

void GoldenSnitch::ForceResetPos() {
  if (!gameData->player) return;
  Vector3 start = gameData->player->transform().position() + SpawnOffset;
  // Starts on the line x = 0, whatever the x of the player or of SpawnOffset.
  start.x = 0;
  transform().setPosition(start);
}

void GoldenSnitch::RandomizeSnitchSpawn() {
  if (gameData->levelNumber.value() < MinSpawnLevel) {
    object().setActive(false);
    return;
  }
  const float draw = engine().random().Fraction();
  LogInfo(fmt::format("Should Golden Snitch {}", draw), kLogTag);

  // With a spawnChance of 0.3 the draw must exceed 0.7. The exchange uses up a forced spawn here,
  // whatever the draw; below MinSpawnLevel this isn't reached, so the force is kept for a later
  // level.
  isActivatedInLevel = std::exchange(forceNextTrue, false) || draw > 1 - spawnChance;
  gameData->gameInstance.hasGoldenSnitched = isActivatedInLevel;
  object().setActive(isActivatedInLevel);
  // StartGoldenSnitch appends its path, so waypoints left from an earlier level have to go first.
  if (isActivatedInLevel) _waypoints.clear();
}

void GoldenSnitch::StartGoldenSnitch() {
  if (!isActivatedInLevel) return;
  const auto* stairs = engine().scenes().FindFirst<EndingStairs>();
  if (stairs == nullptr || !gameData->player) return;

  _rigidbody = object().Require<engine::Body>();
  playerTransform = gameData->player->transform();
  _endPoint = stairs->transform().position();
  // ForceResetPos ran just before this, so SpeedAt measures the way from the fresh starting place.
  _startPoint = transform().position();

  std::vector<Vector3> diamonds;
  for (const auto* diamond : engine().scenes().FindAll<DiamondBehavior>()) {
    const Vector3 place = diamond->transform().position();
    // Leaves out diamonds level with the stairs or beyond, so that the path doesn't lead past
    // them.
    if (place.z < _endPoint.z) diamonds.push_back(place);
  }
  const std::vector<Vector3> path =
      PathOver(playerTransform->position() + kFirstWaypointLead, std::move(diamonds));
  _waypoints.insert(_waypoints.end(), path.begin(), path.end());
  for (size_t i = 1; i < path.size(); ++i) {
    engine().picture().DrawDebugLine(path[i - 1], path[i], engine::kRed, kPathShownSeconds);
  }
}

// Takes the highest diamond of each row, but skips one lower than the last waypoint while a higher
// one than it lies ahead. With the start at height 1 and row tops of 3, 1 and 2, the 3 is taken,
// the 1 is skipped because the 2 is still to come, and the 2 is taken because nothing higher
// follows.
std::vector<Vector3> GoldenSnitch::PathOver(Vector3 start, std::vector<Vector3> diamonds) {
  // Rows are found as runs of neighbours, so the list must be in z order. Depths 4.2 and 4.9 share
  // a row, while 5.0 opens the next.
  std::ranges::stable_sort(diamonds, {}, [](Vector3 diamond) { return diamond.z; });

  std::vector<Vector3> path{start};
  for (auto row = diamonds.begin(); row != diamonds.end();) {
    const auto nextRow = std::find_if(row, diamonds.end(), [&](Vector3 diamond) {
      return std::floor(diamond.z) != std::floor(row->z);
    });
    const Vector3 top =
        *std::max_element(row, nextRow, [](Vector3 a, Vector3 b) { return a.y < b.y; });
    const bool higherAhead =
        std::any_of(nextRow, diamonds.end(), [&](Vector3 diamond) { return diamond.y > top.y; });
    if (top.y >= path.back().y || !higherAhead) path.push_back(top);
    row = nextRow;
  }
  return path;
}

void GoldenSnitch::OnPhysicsStep() {
  if (!isActivatedInLevel) return;
  const Vector3 position = transform().position();
  const float step = engine().time().fixedStep();
  if (!_waypoints.empty()) {
    engine().picture().DrawDebugLine(position, _waypoints.front(), engine::kRed, step);
  }
  if (!_rigidbody) return;
  if (gameData->gameState.value() != GameState::Playing) {
    _rigidbody->setVelocity(Vector3(0));
    return;
  }

  _speed = SpeedAt(position);
  const Vector3 wanted = engine::Normalized(Steer(position)) * _speed;
  // Dividing by the step gives the acceleration that would close the whole velocity gap in one
  // step; the factor takes a share of it. An acceleration of 100 closes about a tenth of the gap
  // per step, and 1000 all of it.
  _rigidbody->AddAcceleration((wanted - _rigidbody->velocity()) / step * acceleration /
                              kFullAcceleration);
}

float GoldenSnitch::SpeedAt(Vector3 position) const {
  // Once the player is ahead it flies at top speed, however little way is left.
  if (playerTransform && playerTransform->position().z > position.z) return maximumSpeed;
  // Goes from 1 at the start to 0 at the stairs, so it slows down on the way: with speeds of 4 and
  // 10 it flies at 7 when half the distance is left.
  const float wayLeft = glm::distance(position, _endPoint) / glm::distance(_startPoint, _endPoint);
  return engine::Lerp(minimumSpeed, maximumSpeed, wayLeft);
}

Vector3 GoldenSnitch::Steer(Vector3 position) {
  if (_waypoints.empty()) return Vector3(0);
  const Vector3 way = _waypoints.front() - kAimShortBy - position;
  // The direction was worked out before the waypoint is dropped, so this step still heads for the
  // old one and the next step turns to its successor.
  if (glm::length(way) < distanceThreshold) _waypoints.pop_front();
  return way;
}

void GoldenSnitch::NotRetrievedAnalytics() {
  if (!isActivatedInLevel) return;
  if (auto* analytics = gameData->GetManager<Analytics>()) analytics->GoldenSnitch(false);
  LogInfo("Golden Snitch not Catched", kLogTag);
}

void GoldenSnitchTrigger::OnTrigger(engine::Collider& other) {
  if (!IsRunnerBody(other)) return;
  if (PlayerBehavior* runner = RunnerOf(other)) runner->ForceFever();
  if (auto* bonus = object().FindInParents<GoldenSnitch>()) bonus->isActivatedInLevel = false;
  LogInfo("Golden Snitch Catched", kLogTag);
  if (auto* analytics = gameData->GetManager<Analytics>()) analytics->GoldenSnitch(true);
  // Switches off the parent and not just this object, so whatever else hangs under it goes too.
  if (SceneObject* parent = object().parent()) parent->setActive(false);
}

}  // namespace vaultrix
