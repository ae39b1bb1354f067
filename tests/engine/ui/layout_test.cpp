/*
 * Tests where rects end up on the screen as its size, a slider's value or a size tween changes.
 * The canvas measures 540 by 960 units at scale 1, and expected corners are in screen pixels.
 */
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls.h"
#include "engine/ui/screen.h"
#include "engine/ui/tweens.h"

namespace engine {
namespace {

using Layout = tests::Screen;

// Adds up the errors of both corners, so one tolerance covers position and size.
void ExpectOnScreen(const Rect& rect, Vector2 min, Vector2 max) {
  const Area area = WorldArea(rect);
  EXPECT_LT(glm::distance(area.min, min) + glm::distance(area.max, max), 0.01f)
      << rect.name() << ": " << area.min.x << ", " << area.min.y << " to " << area.max.x << ", "
      << area.max.y;
}

TEST_F(Layout, AnchorsFollowTheScreenAlsoWhileInactive) {
  OpenCanvas(R"([
    {"name": "Corner", "position": [-10, -20, 0], "active": false,
     "components": {"Rect": {"anchor": "TopRight", "pivot": [1, 1], "size": [100, 50]}}},
    {"name": "Band", "components": {"Rect": {"anchor": [0, 0, 1, 0], "pivot": [0.5, 0], "size": [-40, 30]}}}])");
  // The top right corner (540, 960) moved by (-10, -20) is (530, 940), from which the pivot lets
  // the rect grow left and down. Band spans the width less 40.
  ExpectOnScreen(Get<Rect>("Corner"), {430, 890}, {530, 940});
  ExpectOnScreen(Get<Rect>("Band"), {20, 0}, {520, 30});

  engine().setScreenSize({1080, 2400});  // Taller: the width sets the scale.
  RunFrames(1);
  // The scale is 1080 / 540 = 2, so the offset becomes (-20, -40) and the size 200 by 100.
  ExpectOnScreen(Get<Rect>("Corner"), {860, 2260}, {1060, 2360});

  engine().setScreenSize({1000, 480});  // Wider: the height does.
  RunFrames(1);
  ExpectOnScreen(Get<Rect>("Band"), {10, 0}, {990, 15});
  EXPECT_EQ(Get<Rect>("Corner").anchoredPosition(), Vector2(-10, -20));
}

TEST_F(Layout, ASliderAndASizeTweenCarryTheirChildrenAlong) {
  OpenCanvas(R"([{"name": "Bar",
    "components": {"Rect": {"size": [200, 20]}, "Slider": {"fill": "Fill", "handle": "Knob"}},
    "children": [{"name": "Fill", "components": {"Rect": {}}},
                 {"name": "Knob", "components": {"Rect": {"size": 10}}}]}])");
  Get<Slider>("Bar").setValue(0.25f);
  TweenSize(Get<Rect>("Bar"), {400, 20}, 0.2f);
  Run(0.3);
  // Bar, now 400 wide round x 270, begins at 70; a quarter of it ends at 170, where Knob is
  // centred.
  ExpectOnScreen(Get<Rect>("Fill"), {70, 470}, {170, 490});
  ExpectOnScreen(Get<Rect>("Knob"), {165, 475}, {175, 485});

  Get<Slider>("Bar").setValue(7);
  // The 7 is limited to the full bar, and Fill follows without another frame.
  ExpectOnScreen(Get<Rect>("Fill"), {70, 470}, {470, 490});
}

}  // namespace
}  // namespace engine
