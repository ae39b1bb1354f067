/*
 * Copies the template once for each diamond and moves the copy with two tweens in a row. The first
 * waits for the diamond's turn and spreads it around the start; its completion launches the
 * second, which flies to the goal and destroys the copy on arrival.
 */
#include "presentation/interface/diamonds/flying_diamonds.h"

#include "engine/tween/tweens.h"

namespace vaultrix {
namespace {

constexpr float kSpreadSeconds = 0.3f;

}  // namespace

void FlyingDiamonds::Launch(int count, SceneObject& parent) const {
  engine::Engine& engine = parent.engine();
  const bool spreads = count > 1;
  for (int k = 1; k <= count; ++k) {
    SceneObject& diamond = engine.scenes().Copy(*diamondTemplate, &parent);
    diamond.transform().setPosition(start);
    // Hidden until its wait is over, so the waiting diamonds don't lie in a pile at the start.
    diamond.setActive(false);

    Vector3 spread = start;
    if (spreads) {
      spread.x += engine.random().Between(-randomOffset.x, randomOffset.x);
      spread.y += engine.random().Between(-randomOffset.y, randomOffset.y);
    }
    // The goal and the flight time are copied, because this runs after `Launch` has returned, when
    // the struct may be gone.
    const auto fly = [&engine, &diamond, goal = goal, seconds = flightSeconds] {
      engine.tweens()
          .Move(diamond.transform(), goal(), seconds)
          .Ease(engine::Easing::OutCirc)
          .OnComplete([&diamond] { diamond.Destroy(); });
    };
    engine.tweens()
        .Move(diamond.transform(), spread, spreads ? kSpreadSeconds : 0)
        .Delay(delayAt(static_cast<float>(k) / static_cast<float>(count)))
        .OnStart([&diamond] { diamond.setActive(true); })
        .OnComplete(fly);
  }
}

}  // namespace vaultrix
