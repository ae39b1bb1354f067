/*
 * Copies level values from the shared game data to the interface whenever their listeners fire.
 * The level number is written as text between a prefix and a suffix; progress moves a slider and,
 * if there is one, the opponent's mark.
 */
#include "presentation/interface/widgets/level_status.h"

namespace vaultrix {

void LevelNumber::Describe(engine::Type<LevelNumber>& type) {
  type.Base<PlixBehavior>()
      .Field("updateType", &LevelNumber::updateType)
      .Field("prefix", &LevelNumber::prefix)
      .Field("suffix", &LevelNumber::suffix);
}

void LevelNumber::OnCreate() {
  _text = object().Require<engine::Label>();
  // Fills the label now, so that it doesn't wait for the first event to show a number.
  UpdateText();
  if (updateType == UpdateType::Always) {
    gameData->levelNumber.BindListener({this, &LevelNumber::UpdateText});
  } else {
    gameData->onLevelStart.BindListener({this, &LevelNumber::UpdateText});
  }
}

void LevelNumber::UpdateText() {
  _text->setText(fmt::format("{}{}{}", prefix, gameData->levelNumber.value(), suffix));
}

void LevelProgression::Describe(engine::Type<LevelProgression>& type) {
  type.Base<PlixBehavior>().Field("botHandle", &LevelProgression::botHandle);
}

void LevelProgression::OnCreate() {
  _slider = object().Require<engine::Slider>();
  _rect = object().Require<engine::Rect>();
  gameData->levelProgression.BindListener({this, &LevelProgression::UpdateSlider});
  // Without a mark nothing is bound, which is why UpdateBotSlider can use botHandle unchecked.
  if (botHandle) {
    gameData->botLevelProgression.BindListener({this, &LevelProgression::UpdateBotSlider});
  }
}

void LevelProgression::UpdateSlider() { _slider->setValue(gameData->levelProgression.value()); }

void LevelProgression::UpdateBotSlider() {
  // On a bar 400 wide with a mark 40 wide, progress 0.5 gives 0.5 * 400 - 40 = 160, and progress 0
  // gives -40.
  botHandle->setAnchoredX(gameData->botLevelProgression.value() * _rect->width() -
                          botHandle->width());
}

}  // namespace vaultrix
