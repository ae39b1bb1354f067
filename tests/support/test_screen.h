#pragma once

#include <memory>

#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "support/test_engine.h"

namespace tests {

/// An engine with the shipped shaders, drawn off screen.
class TestScreen : public TestEngine {
 public:
  explicit TestScreen(int width = 90, int height = 160);

  /// As `TestEngine::Open`, with a fresh renderer.
  void Open(std::string_view objects);
  engine::Renderer& renderer();
  /// Draws the scene as it is now.
  engine::Pixels Shoot();

 private:
  engine::Window window_;
  std::unique_ptr<engine::Renderer> renderer_;
};

/// The greatest difference between the red, green or blue of two colours.
float Difference(engine::Color a, engine::Color b);

}  // namespace tests
