/*
 * Numbers the labels of the menu's level strip and animates them up to the current level. The
 * labels are gathered once at creation, and each time the main menu opens the strip is written and
 * animated anew. The strip shows one block of levels at a time, as many as it has labels, and the
 * current level's place in its block drives the texts, the colours and the fill. Label and fill
 * timings share the same two delays, which keeps them in step.
 */
#include "flow/zones/zoning_progression.h"

#include "engine/services/culture.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"

namespace vaultrix {
namespace {

constexpr Vector3 kPunch{0.2f};

engine::Image* BackgroundOf(const engine::Label& label) {
  return label.object().FindInParents<engine::Image>();
}

// Looks only at the grandparent itself, not further up. The result is null when the label sits too
// high in the tree to have one.
engine::Image* ShadowOf(const engine::Label& label) {
  const SceneObject* parent = label.object().parent();
  const SceneObject* grandparent = parent != nullptr ? parent->parent() : nullptr;
  return grandparent != nullptr ? grandparent->Find<engine::Image>() : nullptr;
}

}  // namespace

void ZoningProgression::Describe(engine::Type<ZoningProgression>& type) {
  using Self = ZoningProgression;
  type.Base<PlixBehavior>()
      .Field("startDelay", &Self::startDelay)
      .Field("delay", &Self::delay)
      .Field("animationDuration", &Self::animationDuration)
      .Field("fillRect", &Self::fillRect)
      .Field("backgroundLevelNotCompleted", &Self::backgroundLevelNotCompleted)
      .Field("shadowLevelNotCompleted", &Self::shadowLevelNotCompleted)
      .Field("outlineLevelNotCompleted", &Self::outlineLevelNotCompleted)
      .Field("backgroundCurrentLevel", &Self::backgroundCurrentLevel)
      .Field("shadowCurrentLevel", &Self::shadowCurrentLevel)
      .Field("outlineCurrentLevel", &Self::outlineCurrentLevel)
      .Field("backgroundLevelCompleted", &Self::backgroundLevelCompleted)
      .Field("shadowLevelCompleted", &Self::shadowLevelCompleted)
      .Field("outlineLevelCompleted", &Self::outlineLevelCompleted);
}

void ZoningProgression::OnCreate() {
  const auto labels = object().FindAllInHierarchy<engine::Label>();
  // The order in which the labels are found is the order of their levels.
  _texts.assign(labels.begin(), labels.end());
  gameData->onMainMenu.BindListener({this, &ZoningProgression::UpdateStrip});
}

void ZoningProgression::UpdateStrip() {
  // An empty strip would otherwise lead to a remainder by zero.
  if (_texts.empty()) return;
  const int count = static_cast<int>(_texts.size());
  const int level = std::max(gameData->levelNumber.value(), 1);
  // With 5 labels and level 8 this is 7 % 5 = 2, so the strip shows 6 to 10 and the third label is
  // the current one.
  const int currentIndex = (level - 1) % count;

  for (int index = 0; index < count; ++index) {
    engine::Label& label = *_texts[static_cast<size_t>(index)];
    const int levelsAhead = index - currentIndex;
    // The sum is taken in 64 bits, as labels after a level near the top of `int` would overflow
    // it.
    label.setText(engine().culture().FormatGrouped(std::int64_t{level} + levelsAhead));
    // With both delays at 0.2, the label at index 2 starts after 0.2 + 0.2 * 2 = 0.6 seconds.
    AnimateLabel(label, levelsAhead, startDelay + delay * static_cast<float>(index));
  }
  AnimateFill(currentIndex);
}

ZoningProgression::Colors ZoningProgression::ColorsOf(int levelsAhead) const {
  if (levelsAhead < 0) {
    return {backgroundLevelCompleted, shadowLevelCompleted, outlineLevelCompleted};
  }
  if (levelsAhead == 0) return {backgroundCurrentLevel, shadowCurrentLevel, outlineCurrentLevel};
  return {backgroundLevelNotCompleted, shadowLevelNotCompleted, outlineLevelNotCompleted};
}

// Every label first drops to the look of a level not completed, then turns to its goal after
// `wait`. Levels still ahead have that same look as their goal, so they don't visibly change.
void ZoningProgression::AnimateLabel(const engine::Label& label, int levelsAhead,
                                     float wait) const {
  engine::Tweens& tweens = engine().tweens();
  const auto recolor = [&](engine::Tinted* part, Color from, Color to) {
    // A label may lack any of the three parts; the others are still coloured.
    if (part == nullptr) return;
    // Set at once, so that the starting look shows during the delay.
    part->color = from;
    engine::TweenColor(*part, to, animationDuration).Delay(wait);
  };

  const Colors goal = ColorsOf(levelsAhead);
  engine::Image* background = BackgroundOf(label);
  recolor(label.object().FindInParents<engine::Outline>(), outlineLevelNotCompleted, goal.outline);
  recolor(ShadowOf(label), shadowLevelNotCompleted, goal.shadow);
  recolor(background, backgroundLevelNotCompleted, goal.background);
  // Only completed levels and the current one get a punch.
  if (background != nullptr && levelsAhead <= 0) {
    // Finishes a punch left over from an earlier update, so that the new one doesn't start from a
    // half-changed scale.
    tweens.Complete(background->transform());
    tweens.PunchScale(background->transform(), kPunch, animationDuration).Delay(wait);
  }
}

void ZoningProgression::AnimateFill(int currentIndex) const {
  const engine::Image* background = BackgroundOf(*_texts[static_cast<size_t>(currentIndex)]);
  if (background == nullptr) return;

  // Only the width is animated, from 0; the height is kept.
  const float height = fillRect->size().y;
  fillRect->setSize({0, height});
  // The fill takes one `delay` for each label it passes. At index 2 with both delays at 0.2 it
  // starts at 0.2 and runs 0.4 seconds, arriving at 0.6, just as the current label begins to
  // change. Linear easing keeps the pace even.
  engine::TweenSize(*fillRect, {background->rect().anchoredPosition().x, height},
                    delay * static_cast<float>(currentIndex))
      .Delay(startDelay)
      .Ease(engine::Easing::Linear);
}

}  // namespace vaultrix
