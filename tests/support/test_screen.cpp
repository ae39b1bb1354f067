/*
 * Adds an off-screen window and a renderer to the test engine, so that tests can compare pixels.
 * The shaders and screen size are set before the engine starts, and the renderer is made at first
 * use.
 */
#include "support/test_screen.h"

#include <algorithm>
#include <cmath>

namespace tests {

TestScreen::TestScreen(int width, int height)
    : window_({.width = width, .height = height, .offScreen = true}) {
  // The window's real size in pixels, which need not be the size asked for.
  options.screenSize = window_.pixelSize();
  const engine::ContentFiles shipped(ShippedContentFolder());
  for (const auto& file : std::filesystem::directory_iterator(ShippedContentFolder() / "shaders")) {
    const std::string path = "shaders/" + file.path().filename().string();
    Put(path, shipped.Read(path).value());
  }
}

void TestScreen::Open(std::string_view objects) {
  // The renderer was built on the old engine, so it has to go before `Open` drops that.
  // `TestEngine::Open` isn't virtual: a call through the base would skip this step.
  renderer_.reset();
  TestEngine::Open(objects);
}

engine::Renderer& TestScreen::renderer() {
  if (!renderer_) renderer_ = std::make_unique<engine::Renderer>(engine());
  return *renderer_;
}

engine::Pixels TestScreen::Shoot() {
  renderer().Draw();
  return renderer().ReadPixels();
}

// Alpha plays no part.
float Difference(engine::Color a, engine::Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace tests
