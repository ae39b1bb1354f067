/*
 * Runs one upgrade from its stored level to its effect on the game. At creation the level is
 * loaded, the price worked out from it and the effect applied; a purchase then pays, raises both,
 * applies the effect again and stores the level. `Refresh` redraws the button from the balance,
 * the price and the level, and also runs when the balance changes. The offline type acts at game
 * start instead, where the stored date limits it to one payment a day.
 */
#include "presentation/interface/diamonds/upgrade_button.h"

#include <algorithm>
#include <cmath>

#include "engine/services/culture.h"
#include "engine/services/settings_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "flow/analytics/analytics.h"
#include "flow/runner.h"
#include "flow/toolkit/saturating.h"
#include "presentation/feedback/button_feedback.h"
#include "presentation/feedback/feedback_dispatcher.h"

namespace vaultrix {
namespace {

constexpr float kFixedStepAtNormalSpeed = 0.02f;
constexpr float kDailyBonusDelay = 0.5f;

/// To the nearest whole number, halves to the even one.
int Rounded(float amount) { return Saturated(std::nearbyint(amount)); }

}  // namespace

void UpgradeButton::Describe(engine::Type<UpgradeButton>& type) {
  type.Base<PlixBehavior>()
      .Field("upgradeType", &UpgradeButton::upgradeType)
      .Field("speedAddition", &UpgradeButton::speedAddition)
      .Field("trampolineAddition", &UpgradeButton::trampolineAddition)
      .Field("offlineBonusFactor", &UpgradeButton::offlineBonusFactor)
      .Field("initialPrice", &UpgradeButton::initialPrice)
      .Field("priceIncreaseFactor", &UpgradeButton::priceIncreaseFactor)
      .Field("maxLevel", &UpgradeButton::maxLevel)
      .Field("hand", &UpgradeButton::hand)
      .Field("arrows", &UpgradeButton::arrows)
      .Field("level", &UpgradeButton::level)
      .Field("price", &UpgradeButton::price)
      .Field("tutoPanel", &UpgradeButton::tutoPanel)
      .Action("OnTypeChange", &UpgradeButton::OnTypeChange)
      .Action("DeleteSave", &UpgradeButton::DeleteSave);
}

void UpgradeButton::OnCreate() {
  _button = object().Require<engine::Button>();
  _buttonFeedback = object().Require<ButtonFeedback>();
  _canvasGroup = object().Require<engine::CanvasGroup>();
  _button->clicked().Bind({this, &UpgradeButton::Upgrade});
  gameData->diamondsNumber.BindListener({this, &UpgradeButton::Refresh});
  gameData->onGameStart.BindListener({this, &UpgradeButton::OnGameStart});

  // A damaged save must not set a speed or a stack that the game can't be played with.
  currentLevel = std::max(0, std::min(engine().settings().GetInt(Key("Level")), maxLevel));
  currentPrice = initialPrice;
  // The price isn't stored but replayed, with the same rounding at each step as when buying. With
  // the default values it goes 50, 60, 72, 86, 103, so a changed initial price or factor also
  // reprices the levels of existing saves.
  for (int bought = 0; bought < currentLevel; ++bought) currentPrice = PriceAfter(currentPrice);
  Refresh();
  SetUpgrades();
}

void UpgradeButton::Refresh() {
  const bool affordable = IsAffordable();
  const bool belowMaximum = currentLevel < maxLevel;
  _button->interactable = affordable;
  _buttonFeedback->SetParts(belowMaximum);
  level->setText(belowMaximum ? fmt::format("LV. {}", currentLevel) : "MAX");
  price->setText(engine().culture().FormatGrouped(currentPrice));
  price->object().setActive(belowMaximum);
  hand->setActive(affordable);
  arrows->setActive(affordable);
  SetVisibility();
}

void UpgradeButton::SetVisibility() {
  engine::SettingsStore& settings = engine().settings();
  const std::string key = Key("Visible");
  // The stored flag makes the reveal happen once: the button stays visible when the balance later
  // drops below the initial price, and the panel isn't opened again.
  if (gameData->diamondsNumber.value() >= initialPrice && settings.GetInt(key) == 0) {
    if (tutoPanel) tutoPanel->setActive(true);
    settings.SetInt(key, 1);
  }
  SetCanvasGroupState(settings.GetInt(key) == 1);
}

void UpgradeButton::SetCanvasGroupState(bool state) {
  // All three change together, since an alpha of 0 only hides the group and doesn't by itself keep
  // it from taking the pointer.
  _canvasGroup->interactable = state;
  _canvasGroup->blocksPointer = state;
  _canvasGroup->alpha = state ? 1 : 0;
}

bool UpgradeButton::IsAffordable() const {
  return gameData->diamondsNumber.value() >= currentPrice && currentLevel < maxLevel;
}

int UpgradeButton::PriceAfter(int lastPrice) const {
  return Rounded(priceIncreaseFactor * static_cast<float>(lastPrice));
}

void UpgradeButton::Upgrade() {
  // The button's own state only holds back clicks, so a direct call is checked here as well.
  if (!IsAffordable()) return;
  if (tutoPanel) tutoPanel->setActive(false);
  // The old price has to be paid before the next line replaces it. The price and the level change
  // only after this write, so `Refresh` is called once more below to show the new ones.
  gameData->diamondsNumber.setValue(gameData->diamondsNumber.value() - currentPrice);
  currentPrice = PriceAfter(currentPrice);
  ++currentLevel;
  SetUpgrades();
  engine().settings().SetInt(Key("Level"), currentLevel);
  // For the offline type this counts as today's payment, so a bonus bought today is first paid on
  // another day.
  engine().settings().SetString(Key("Date"), Date());
  if (Analytics* analytics = gameData->GetManager<Analytics>()) {
    analytics->UpgradeBought(engine::NameOf(upgradeType), currentLevel);
  }
  Refresh();
  if (const Runner* player = gameData->playerRunner()) {
    RequestFeedback(*gameData, FeedbackType::Upgrade, player->object(),
                    player->transform().position() + kDown);
  }
}

// Effects are worked out from the whole level rather than added to the last one, so a repeated
// call at the same level sets the same values. The offline type has nothing to set here.
void UpgradeButton::SetUpgrades() {
  if (upgradeType == UpgradeType::Speed) SetSpeed();
  if (upgradeType == UpgradeType::Trampoline) SetTrampolines();
}

void UpgradeButton::SetSpeed() {
  engine::Time& time = engine().time();
  time.setTimeScale(1 + speedAddition * static_cast<float>(currentLevel));
  // The physics step grows with the time scale, which keeps the number of steps per real second at
  // 50. Level 3 with the default addition gives a scale of 1.12 and a step of 0.0224.
  time.setFixedStep(time.timeScale() * kFixedStepAtNormalSpeed);
}

void UpgradeButton::SetTrampolines() {
  gameData->trampolinesUpgrade.setValue(trampolineAddition * currentLevel);
}

void UpgradeButton::OnGameStart() {
  if (upgradeType == UpgradeType::Offline) SetOffline();
}

void UpgradeButton::SetOffline() {
  const std::string today = Date();
  // Only equality with today counts, so an absence of several days still brings a single bonus.
  if (currentLevel == 0 || engine().settings().GetString(Key("Date")) == today) return;
  // Stored before the payment is scheduled, so another game start during the delay can't pay a
  // second time.
  engine().settings().SetString(Key("Date"), today);

  const float share = offlineBonusFactor * static_cast<float>(currentLevel);
  // Fixed from the balance at game start, not when it is paid: level 2 at 0.05 gives a share of
  // 0.1, which is 124 on a balance of 1240.
  const int bonus = Rounded(share * static_cast<float>(gameData->diamondsNumber.value()));
  const auto pay = [this, bonus] { AddTo(gameData->diamondsNumber, bonus); };
  // Unscaled, so that the bought speed doesn't shorten the wait.
  engine().tweens().After(*this, kDailyBonusDelay, pay).Unscaled();
}

void UpgradeButton::OnTypeChange() {
  std::string stem = name();
  if (const size_t dash = stem.rfind('-'); dash != std::string::npos) {
    // Cuts the space before the dash too, so "Button - Speed" leaves "Button" and repeated calls
    // don't pile up endings. A dash at the very start leaves an empty stem.
    stem.resize(dash > 0 ? dash - 1 : 0);
  }
  object().setName(fmt::format("{} - {}", stem, engine::NameOf(upgradeType)));
}

// The "Visible" key stays, so a button that has been revealed remains in view.
void UpgradeButton::DeleteSave() {
  engine().settings().Delete(Key("Level"));
  engine().settings().Delete(Key("Date"));
  currentLevel = 0;
  currentPrice = initialPrice;
  Refresh();
  // At level 0 this takes the effect back, for example to time scale 1.
  SetUpgrades();
}

std::string UpgradeButton::Key(std::string_view suffix) const {
  return fmt::format("{}{}", engine::NameOf(upgradeType), suffix);
}

std::string UpgradeButton::Date() const {
  // Rounding local time down to days makes the date change at the player's midnight.
  const std::chrono::year_month_day day(
      std::chrono::floor<std::chrono::days>(engine().time().localNow()));
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
}

}  // namespace vaultrix
