#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/test_engine.h"

namespace tests {

/// An engine with a screen of 540 by 960 pixels to put canvases on.
class Screen : public testing::Test, public TestEngine {
 protected:
  using TestEngine::Run;

  /// Opens a scene of one screen canvas, "Canvas", that holds `children`.
  void OpenCanvas(std::string_view children) {
    Open(fmt::format(R"([{{"name": "Canvas", "children": {},
        "components": {{"Rect": {{}}, "Canvas": {{}}, "CanvasGroup": {{}}}}}}])",
                     children));
    RunFrames(1);
  }

  void Tap(engine::Vector2 point) {
    engine().input().Press(0, point);
    engine().input().Release(0, point);
    RunFrames(2);
  }
};

}  // namespace tests
