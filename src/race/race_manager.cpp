/*
 * Listens for loaded levels and adds objects to the level's scene according to the level number.
 * OnLevelLoaded picks a layout, Arrange creates a separate root for the additions, and the layout
 * fills it with copies placed relative to the objects that the level came with. The list of
 * original roots is taken before the new root exists, so a layout never walks over its own copies.
 * The race layouts also move or hide originals, so a second run on the same scene would shift or
 * double them again.
 */
#include "race/race_manager.h"

#include "flow/toolkit/plix_extensions.h"
#include "race/course/conveyor.h"
#include "race/course/finishline.h"
#include "race/course/target.h"
#include "race/course/trampoline_behavior.h"
#include "race/course/volumes/tutorial_volume.h"
#include "race/layers.h"
#include "race/pickups/diamond_behavior.h"

namespace vaultrix {
namespace {

constexpr int kBonusLevelEvery = 7;
constexpr std::string_view kDoubleDiamond = "Double Diamond";
constexpr Vector3 kLeftDiamond{-1, 0, -1};
constexpr Vector3 kRightDiamond{1, 0, -1};

bool IsRunner(const SceneObject& root) { return PlixExtensions::IsInLayerMask(root, kPlayerLayer); }
bool HoldsFinish(const SceneObject& root) { return root.FindInHierarchy<Finishline>() != nullptr; }

/// Appends the active objects at or below `root` that have a `T`.
template <class T>
void Gather(SceneObject& root, std::vector<SceneObject*>& objects) {
  if (!root.active()) return;
  for (T* component : root.FindAllInHierarchy<T>()) objects.push_back(&component->object());
}

// The whole object goes, with whatever else sits on it, not just the component.
template <class T>
void RemoveType(SceneObject& root) {
  for (T* component : root.FindAllInHierarchy<T>()) component->object().Destroy();
}

}  // namespace

void RaceManager::Describe(engine::Type<RaceManager>& type) {
  type.Base<PlixBehavior>()
      .Field("secondLane", &RaceManager::secondLane)
      .Field("secondLaneOffset", &RaceManager::secondLaneOffset)
      .Field("oneLaneOffset", &RaceManager::oneLaneOffset)
      .Field("finishRace", &RaceManager::finishRace)
      .Field("bot", &RaceManager::bot);
}

void RaceManager::OnCreate() {
  gameData->onLevelLoaded.BindListener({this, &RaceManager::OnLevelLoaded});
}

void RaceManager::OnLevelLoaded() {
  // Cleared first, so that the early return and the bonus level both leave it false after an
  // earlier race.
  gameData->gameInstance.isBotLevel = false;
  const int level = gameData->levelNumber.value();
  if (gameData->levelCurrentScene.value().empty() || level <= 1) return;

  // Levels 7, 14 and 21 leave no remainder and get the bonus layout; level 8 leaves 1 and becomes
  // a race.
  if (level % kBonusLevelEvery == 0) {
    Arrange(&RaceManager::BonusLevel, kDoubleDiamond);
    return;
  }
  gameData->gameInstance.isBotLevel = true;
  Arrange(secondLane ? &RaceManager::SecondLane : &RaceManager::OneLane, kSecondLane);
}

void RaceManager::Arrange(Layout layout, std::string_view rootName) {
  engine::Scenes& scenes = engine().scenes();
  Scene* level = scenes.FindByPath(gameData->levelCurrentScene.value().scenePath);
  if (level == nullptr) return;
  const Objects roots = level->roots();
  if (roots.empty()) return;

  SceneObject& newRoot = scenes.Create(std::string(rootName));
  scenes.MoveToScene(newRoot, *level);
  (this->*layout)(roots, newRoot);
}

void RaceManager::BonusLevel(const Objects& roots, SceneObject& extras) {
  Objects diamonds;
  for (SceneObject* root : roots) Gather<DiamondBehavior>(*root, diamonds);
  // A diamond at (0, 1, 20) gets neighbours at (-1, 1, 19) and (1, 1, 19).
  for (const SceneObject* diamond : diamonds) {
    CopyBeside(*diamond, kLeftDiamond, *diamond, extras);
    CopyBeside(*diamond, kRightDiamond, *diamond, extras);
  }
}

void RaceManager::SecondLane(const Objects& roots, SceneObject& lane) {
  for (SceneObject* root : roots) {
    if (IsRunner(*root)) {
      CopyBeside(*root, secondLaneOffset, bot->root(), lane);
    } else if (root->active() && HoldsFinish(*root)) {
      // This finish serves both lanes, so it takes the place of the original without the lane's
      // offset, and the original is hidden.
      CopyBeside(*root, Vector3(0), finishRace->root(), lane);
      root->setActive(false);
    } else {
      CopyBeside(*root, secondLaneOffset, *root, lane);
    }
  }
  // Roots are copied whole, so these came along with them; the originals stay in the player's
  // lane.
  RemoveType<TutorialVolume>(lane);
  RemoveType<Conveyor>(lane);
}

void RaceManager::OneLane(const Objects& roots, SceneObject& lane) {
  Objects pieces;
  for (SceneObject* root : roots) {
    if (IsRunner(*root)) {
      Split(*root, bot->root(), lane);
      continue;
    }
    Gather<TrampolineBehavior>(*root, pieces);
    Gather<Target>(*root, pieces);
    if (!HoldsFinish(*root)) Gather<DiamondBehavior>(*root, pieces);
  }
  for (SceneObject* piece : pieces) Split(*piece, *piece, lane);
  // Diamonds were split only to shift the originals to the player's half; the opponent's copies go
  // again.
  RemoveType<DiamondBehavior>(lane);
}

void RaceManager::CopyBeside(const SceneObject& model, Vector3 offset, const SceneObject& original,
                             SceneObject& parent) const {
  const Transform& place = model.transform();
  engine().scenes().Copy(original, place.position() + offset, place.rotation(), &parent);
}

void RaceManager::Split(SceneObject& model, const SceneObject& original, SceneObject& lane) const {
  // The copy must come first, since it is placed from the model's old position. With an offset of
  // -1, a piece at x = 0 gets its copy at -1 and then moves to 1.
  CopyBeside(model, oneLaneOffset, original, lane);
  model.transform().setPosition(model.transform().position() - oneLaneOffset);
}

}  // namespace vaultrix
