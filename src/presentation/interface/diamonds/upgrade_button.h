#pragma once

#include <array>
#include <string>
#include <string_view>

#include "flow/plix_behavior.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace vaultrix {

class ButtonFeedback;

/// Sells the levels of one upgrade for diamonds, keeps its level and applies its effect. It stays
/// invisible until the player can first afford it.
class UpgradeButton final : public PlixBehavior {
 public:
  /// The names begin the stored keys. `Offline` is the daily bonus.
  enum class UpgradeType { Speed, Trampoline, Offline };
  friend constexpr auto MemberNames(UpgradeType) {
    return std::array{"Speed", "Trampoline", "Offline"};
  }

  static void Describe(engine::Type<UpgradeButton>& type);

  /// Buys the next level, if there is one and the balance covers it.
  void Upgrade();

  // Aids for development.
  /// Ends the object's name with the type's.
  void OnTypeChange();
  /// Takes the upgrade back to level 0.
  void DeleteSave();

  UpgradeType upgradeType = UpgradeType::Speed;
  float speedAddition = 0.04f;       ///< Time scale gained per level.
  int trampolineAddition = 1;        ///< Starting trampolines gained per level.
  float offlineBonusFactor = 0.05f;  ///< Share of the balance paid each day, per level.
  int initialPrice = 50;
  float priceIncreaseFactor = 1.2f;
  int currentPrice = 0;  ///< Of the next level.
  int maxLevel = 5;
  int currentLevel = 0;
  Ref<SceneObject> hand;    ///< Shown while the next level is affordable.
  Ref<SceneObject> arrows;  ///< Likewise.
  Ref<engine::Label> level;
  Ref<engine::Label> price;
  Ref<SceneObject> tutoPanel;  ///< Optional: shown from the reveal to the first purchase.

 private:
  void OnCreate() override;

  void Refresh();
  void SetVisibility();
  void SetCanvasGroupState(bool state);
  bool IsAffordable() const;
  int PriceAfter(int lastPrice) const;

  void SetUpgrades();
  void SetSpeed();
  void SetTrampolines();
  void OnGameStart();
  void SetOffline();

  /// The stored key that is the type's name followed by `suffix`.
  std::string Key(std::string_view suffix) const;
  /// Today, as "yyyy-MM-dd".
  std::string Date() const;

  Ref<engine::Button> _button;
  Ref<ButtonFeedback> _buttonFeedback;
  Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace vaultrix
