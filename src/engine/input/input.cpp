/*
 * Queues what fingers do and deals it out frame by frame. Report checks each report against down_,
 * which runs ahead of the game, and queues it; BeginFrame then applies the queue to touches_ until
 * a report has to wait. The mouse is derived last, from the first touch.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

auto FindFinger(std::vector<Touch>& touches, int finger) {
  return std::find_if(touches.begin(), touches.end(),
                      [&](const Touch& touch) { return touch.finger == finger; });
}

}  // namespace

// Each Release takes the front finger out of down_, which ends the loop.
void Input::ReleaseAll() {
  while (!down_.empty()) Release(down_.front().finger, down_.front().position);
}

void Input::Report(int finger, TouchPhase phase, Vector2 position) {
  const Touch report{.finger = finger, .phase = phase, .position = position};
  const auto known = FindFinger(down_, finger);
  const bool isDown = known != down_.end();
  // Drops a press of a finger that is down and anything else of one that isn't. Apply relies on
  // this to find its touch.
  if (isDown == (phase == TouchPhase::Began)) return;

  if (!isDown) {
    down_.push_back(report);
  } else if (report.over()) {
    down_.erase(known);
  } else {
    known->position = position;
  }
  reports_.push_back(report);
}

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.over(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.movement = Vector2{0};
  }
  while (!reports_.empty() && Apply(reports_.front())) reports_.pop_front();
  FollowWithMouse();
}

// A report that waits also holds back those behind it, so their order is kept.
bool Input::Apply(const Touch& report) {
  if (report.phase == TouchPhase::Began) {
    // Behind a touch that is ending it would become the first finger without ever beginning.
    if (std::any_of(touches_.begin(), touches_.end(), std::mem_fn(&Touch::over))) return false;
    touches_.push_back(report);
    return true;
  }

  Touch& touch = *FindFinger(touches_, report.finger);
  // The frame of the press must show Began, so a move or release that follows waits for the next
  // one.
  if (touch.phase == TouchPhase::Began) return false;
  // Several moves in one frame add up: 3 and then 4 pixels give a movement of 7.
  touch.movement += report.position - touch.position;
  touch.position = report.position;
  if (report.over() || touch.movement != Vector2{0}) touch.phase = report.phase;
  return true;
}

void Input::FollowWithMouse() {
  const bool wasHeld = mouse_.held;
  // When the first of two fingers lifts, the mouse is released in that frame and, if the second is
  // still down, pressed again in the next, at that finger's position.
  mouse_.held = !touches_.empty() && !touches_.front().over();
  mouse_.pressed = mouse_.held && !wasHeld;
  mouse_.released = wasHeld && !mouse_.held;
  if (!touches_.empty()) mouse_.position = touches_.front().position;
}

}  // namespace engine
