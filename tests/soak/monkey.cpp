/*
 * Makes random input for a soak game. Play alternates between one random deed and a few frames
 * until its time is up; Act may change focus, clock or autopilot before it hands over to Touch for
 * a finger. All choices come from the monkey's own generator, so their order is part of what a
 * seed reproduces.
 */
#include "soak/monkey.h"

#include <nlohmann/json.hpp>

#include "engine/ui/inspection.h"

namespace tests {
namespace {

constexpr int kFingers = 3;

}  // namespace

void Monkey::Play(double seconds) {
  const double end = game_->clock().seconds() + seconds;
  while (game_->clock().seconds() < end) {
    Act();
    // Mostly in a flurry, down to several deeds in one frame.
    for (int frames = random_.Below(0, OneIn(4) ? 40 : 4); frames > 0; --frames) game_->RunFrame();
  }
  game_->engine().setFocused(true);
  game_->Up();
}

void Monkey::Act() {
  engine::Engine& engine = game_->engine();
  // Focus is lost rarely and comes back soon, as nothing is touched without it.
  if (OneIn(engine.focused() ? 100 : 3)) engine.setFocused(!engine.focused());
  if (OneIn(300)) game_->clock().Advance(random_.Between(0.1f, 2));
  if (OneIn(2000)) game_->clock().SetLocalNow(game_->clock().localNow() + std::chrono::hours(13));
  if (!engine.focused()) return;

  if (game_.racing() && OneIn(15)) {
    // Fingers left down by earlier touches are lifted before the autopilot takes over.
    game_->Up();
    game_.Play(fmt::format("autopilot on\nwait {}\nautopilot off", random_.Below(1, 15)));
  }
  Touch();
}

void Monkey::Touch() {
  engine::Engine& engine = game_->engine();
  // A little beyond the screen's edges too, where a dragged mouse can be.
  engine::Vector2 point{random_.Between(-0.1f, 1.1f), random_.Between(-0.1f, 1.1f)};
  point *= engine.screenSize();
  const std::vector<engine::ReachableButton> buttons = engine::ReachableButtons(engine);
  if (!buttons.empty() && OneIn(2)) {
    point = buttons[random_.Below(0, static_cast<int>(buttons.size()))].point;
  }

  engine::Input& input = engine.input();
  const int finger = OneIn(3) ? random_.Below(0, kFingers) : 0;
  if (OneIn(8)) return input.Move(finger, point);
  if (OneIn(30)) return input.Cancel(finger, point);
  input.Press(finger, point);
  // One press in four stays down, so a later one can hit the same finger again.
  if (!OneIn(4)) input.Release(finger, point);
}

}  // namespace tests
