#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "channels/channels.h"
#include "flow/data/game_settings.h"
#include "flow/engine_names.h"
#include "flow/game_state.h"
#include "flow/upper_asset.h"

namespace engine {
class Texture;
}

namespace vaultrix {

class BotBehavior;
class Feedbacks;
class FlagList;
class GameManager;
class GoldenSnitch;
class LevelList;
class LevelManager;
class PlayerBehavior;
class Runner;

inline namespace PlixUtilities {

/// The one asset through which the game's components find each other and the state they share.
class GameData final : public engine::Asset {
 public:
  /// What lasts from level to level but is never saved. Each new game manager starts it afresh.
  struct GameInstance {
    int consecutiveFailed = 0;
    bool HasHolded = false;          ///< The player has made a hold jump.
    bool hasGoldenSnitched = false;  ///< The golden bonus is out in this level.
    Ref<GoldenSnitch> goldenSnitch;
    bool isBotLevel = false;  ///< This level is a race against the computer runner.
    std::string botUsername;
    Ref<engine::Texture> botFlag;
  };
  using GameSettings = vaultrix::GameSettings;

  static void Describe(engine::Type<GameData>& type);

  /// The one component of class `T` on an active object; null, with an error logged, when there is
  /// none. It is searched for once and then remembered for as long as it exists.
  template <class T>
  T* GetManager() {
    Ref<engine::Component>& known = _managers[typeid(T)];
    if (!known) {
      const std::vector<T*> found = engine().scenes().FindAll<T>();
      if (found.size() != 1) ReportManagerCount(typeid(T), found.size());
      if (!found.empty()) known = found.front();
    }
    return static_cast<T*>(known.get());
  }
  template <class T>
  bool TryGetManager(T*& manager) {
    manager = GetManager<T>();
    return manager != nullptr;
  }
  GameManager* gameManager();
  LevelManager* levelManager();

  /// `player` and `bot` for code that stands below the race. Null when there is none.
  Runner* playerRunner() const;
  Runner* botRunner() const;

  // The level
  TavikData::GameStateWriter gameState;
  TavikData::IntWriter levelNumber;         ///< 1 for the first level.
  TavikData::FloatWriter levelDuration;     ///< Unscaled seconds since the level started.
  TavikData::FloatWriter levelProgression;  ///< How far the player is along the course, 0..1.
  TavikData::FloatWriter botLevelProgression;
  TavikData::IntWriter levelsLoopCount;  ///< Passes through the looping levels.
  TavikData::BoolWriter isLoadingLevel;
  TavikData::SceneReferenceWriter levelCurrentScene;
  TavikData::SceneReferenceWriter environmentCurrentScene;
  Ref<LevelList> levels;
  TavikData::BoolWriter showInstructions;         ///< The tap hint.
  TavikData::BoolWriter showHoldingInstructions;  ///< The hold hint.
  TavikData::IntWriter winCount;
  TavikData::IntWriter failCount;
  TavikData::EventDispatcher onGameStart;  ///< The menu is ready for the player.
  TavikData::EventDispatcher onLevelComplete;
  TavikData::EventDispatcher onLevelEnd;  ///< Follows `onLevelComplete` and `onLevelFail`.
  TavikData::EventDispatcher onLevelFail;
  TavikData::EventDispatcher onLevelStart;
  TavikData::EventDispatcher onLevelLoaded;  ///< Before the first frame of the level's objects.
  TavikData::EventDispatcher onMainMenu;

  // The first finger. Screen positions are pixels; the others are fractions of the screen.
  TavikData::BoolWriter touchDown;
  TavikData::Vector2Writer touchPositionScreen;
  TavikData::Vector2Writer touchInitialPositionScreen;
  TavikData::Vector2Writer touchPositionViewport;
  TavikData::Vector2Writer touchInitialPositionViewport;
  TavikData::Vector2Writer touchDeltaPosition;
  TavikData::EventDispatcher onTouchBegan;
  TavikData::EventDispatcher onTouchMoved;
  TavikData::EventDispatcher onTouchEnded;

  // Feedback and interface
  TavikData::BoolWriter screenshakeDisabled;
  TavikData::BoolWriter vibrationDisabled;
  UpperAsset<Feedbacks> feedbacks;
  Color buttonFrontDisabledColor{0.67f, 0.67f, 0.67f, 1};
  Color buttonBackgroundDisabledColor{0.53f, 0.53f, 0.53f, 1};
  UpperAsset<FlagList> flags;

  // The race. Each runner enters itself when it is created.
  Ref<PlayerBehavior> player;
  Ref<BotBehavior> bot;
  TavikData::IntWriter trampolinesUpgrade;  ///< Starting trampolines bought.
  TavikData::IntWriter combo;
  TavikData::StringWriter comboText;  ///< The word of the next combo pop-up.
  TavikData::BoolWriter doCombo;      ///< Combos count in this level.
  TavikData::Vector3Writer medals;    ///< The combos that earn the three medals.
  TavikData::EventDispatcher onPickUpTrampoline;

  // Diamonds. Add to them with `AddTo`, which stops at the ends of the range.
  TavikData::IntWriter diamondsNumber;         ///< The balance.
  TavikData::IntWriter diamondsLevelNumber;    ///< Taken in this level.
  TavikData::IntWriter diamondsMultiplicator;  ///< Applied to those when the level completes.

  GameInstance gameInstance;
  GameSettings gameSettings;

 private:
  void ReportManagerCount(const std::type_info& type, size_t count) const;

  std::unordered_map<std::type_index, Ref<engine::Component>> _managers;
};

}  // namespace PlixUtilities
}  // namespace vaultrix
