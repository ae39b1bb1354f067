/*
 * Draws canvases to a small screen and inspects the resulting pixels. The fixture supplies fonts,
 * a texture, a mesh and a material, wraps the given JSON in a canvas and returns the shot; the
 * tests then look at single pixels or at the area that one colour covers. Pixel rows count from
 * the bottom. The later tests cover the glyph and picture atlas and a canvas that stands in the
 * world.
 */
#include <gmock/gmock.h>

#include <glm/common.hpp>

#include "engine/picture/texture.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "support/test_screen.h"

namespace engine {
namespace {

constexpr int kSide = 200;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Allows for rounding in the drawing; blended edge pixels mostly match neither colour.
bool Same(Color a, Color b) { return tests::Difference(a, b) < 0.03f; }

/// The pixels of one colour: how many, and the area around them.
struct Blot {
  Blot(const Pixels& pixels, Color color) {
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        if (!Same(pixels.At(x, y), color)) continue;
        ++count;
        // The upper bound is one past the pixel, so pixels 80 to 119 give an area from 80 to 120.
        area = {glm::min(area.min, Vector2(x, y)), glm::max(area.max, Vector2(x + 1, y + 1))};
      }
    }
  }

  int count = 0;
  // Starts inside out, so the first match sets both corners. Without a match it stays that way, so
  // check the count before using it.
  Area area{Vector2(kSide), Vector2(0)};
};

/// A black screen on which one unit is one pixel.
class Canvases : public testing::Test {
 protected:
  Canvases() {
    for (const char* font : {"fonts/LeagueSpartan-ExtraBold.otf", "fonts/DejaVuSans-Bold.ttf"}) {
      screen.Put(font, ContentFiles(tests::ShippedContentFolder()).Read(font).value());
    }
    // The box of "half" is centred on the top edge and so fills the upper half. "blue" has red as
    // its bottom colour, which shows whether an image really uses the material's shader values.
    screen.Put("assets/things.json", R"({
      "half": { "type": "Texture", "layers": [{ "shape": "Box", "center": [0.5, 1], "size": [2, 1], "color": "#00ff00" }] },
      "cube": { "type": "Mesh", "shapes": [{ "shape": "Box" }] },
      "blue": { "type": "Material", "shader": "unlit", "colors": { "_BaseColor": "#0000ff", "_ColorBottom": "#ff0000" } } })");
  }

  Pixels Shoot(std::string_view children) {
    // The reference size equals the screen's, which keeps one unit at one pixel.
    screen.Open(fmt::format(
        R"([{{"components": {{"Rect": {{}}, "Canvas": {{"referenceSize": {}}}}}, "children": [{}]}}])",
        kSide, children));
    return screen.Shoot();
  }
  Pixels ShootText(std::string_view text, std::string_view more = "") {
    // `more` adds components and so has to begin with a comma.
    return Shoot(fmt::format(
        R"({{"components": {{"Rect": {{"size": [120, 0]}}, "Label": {{"text": "{}", "size": 60}} {}}}}})",
        text, more));
  }

  tests::TestScreen screen{kSide, kSide};
};

TEST_F(Canvases, ImagesTakeTheirShapeFillPictureAndMaterial) {
  struct Case {
    const char* image;
    int x, y;
    Color color;
  };
  // The image spans 50 to 150. With a radius of 30 the corner's circle is centred at (80, 80):
  // (54, 54) is about 36 away and cut off, (62, 62) about 25 and kept. A fill of 0.25 ends at x =
  // 75. The radial fill of 0.3 covers the upper right diagonal but not the lower right one.
  for (const Case& shown :
       std::initializer_list<Case>{{R"({})", 50, 50, kWhite},
                                   {R"({})", 49, 50, kBlack},
                                   {R"({"radius": 30})", 54, 54, kBlack},
                                   {R"({"radius": 30})", 62, 62, kWhite},
                                   {R"({"fill": 0.25})", 72, 100, kWhite},
                                   {R"({"fill": 0.25})", 78, 100, kBlack},
                                   {R"({"fill": 0.3, "fillMode": "Radial"})", 145, 145, kWhite},
                                   {R"({"fill": 0.3, "fillMode": "Radial"})", 145, 55, kBlack},
                                   {R"({"picture": "half"})", 100, 130, kGreen},
                                   {R"({"picture": "half"})", 100, 70, kBlack},
                                   {R"({"material": "blue"})", 100, 50, kRed}}) {
    const Pixels pixels = Shoot(
        fmt::format(R"({{"components": {{"Rect": {{"size": 100}}, "Image": {}}}}})", shown.image));
    EXPECT_TRUE(Same(pixels.At(shown.x, shown.y), shown.color))
        << shown.image << " at " << shown.x << ", " << shown.y;
  }
}

TEST_F(Canvases, GroupsFadeAndClipsCutWithoutMoreDrawCallsThanClipsNeed) {
  const Pixels pixels = Shoot(R"(
    {"position": [0, 80, 0], "components": {"Rect": {"size": 20}, "CanvasGroup": {"alpha": 0.5}},
     "children": [{"components": {"Rect": {"anchor": "Fill"}, "Image": {}}}]},
    {"position": [0, -80, 0], "components": {"Rect": {"size": 20}, "Image": {"picture": "half"}, "Label": {"text": "a"}}},
    {"components": {"Rect": {"size": 40}, "Clip": {}},
     "children": [{"components": {"Rect": {"size": 100}, "Image": {"color": "#ff0000"}}}]})");
  // The image has no alpha of its own; the half comes from the group above it, over black.
  EXPECT_TRUE(Same(pixels.At(100, 180), kWhite * 0.5f));
  // The clip of 40 cuts the image of 100 down to 80 to 120.
  EXPECT_EQ(Blot(pixels, kRed).area, (Area{Vector2(80), Vector2(120)}));
  // Plain images, the picture and the text share one call; the clip needs the second.
  EXPECT_EQ(screen.renderer().drawCalls(), 2);
}

TEST_F(Canvases, TextIsCentredAndHasItsOutlineAndShadowAroundIt) {
  const Pixels pixels = ShootText("H", R"(, "Outline": {"color": "#ff0000", "width": 5},
                                            "Shadow": {"color": "#0000ff", "offset": [0, -10]})");
  const Area face = Blot(pixels, kWhite).area;
  EXPECT_LT(glm::distance(face.centre(), Vector2(kSide / 2)), 2);
  EXPECT_NEAR(Blot(pixels, kRed).area.max.y, face.max.y + 5, 1);
  // The shadow is cast by the outlined letter, so it reaches 10 + 5 below the face.
  EXPECT_NEAR(Blot(pixels, kBlue).area.min.y, face.min.y - 15, 1);
}

TEST_F(Canvases, TextShrinksToFitAndFollowsItsTags) {
  // Six letters at size 60 are far wider than the rect of 120, so the text has to shrink until it
  // just fits.
  EXPECT_NEAR(Blot(ShootText("MMMMMM"), kWhite).area.size().x, 117, 3);

  const Pixels rich = ShootText("H<color=#00ff00><size=50%>H</size></color>");
  // The size tag halves the second letter relative to the first, and the colour tag lets the two
  // be measured apart.
  EXPECT_NEAR(Blot(rich, kGreen).area.size().y, Blot(rich, kWhite).area.size().y / 2, 2);
}

TEST_F(Canvases, LettersThatTheFontLacksStillShow) {
  // Neither font has this letter, so a box stands in for it. The Cyrillic one below comes from the
  // second font and covers more pixels than the box. The doubled backslash leaves the escape for
  // the JSON reader to decode.
  const int box = Blot(ShootText("\\u4e2d"), kWhite).count;
  const int fallback = Blot(ShootText("\\u0416"), kWhite).count;
  EXPECT_GT(box, 0);
  EXPECT_GT(fallback, box);
  // Some cultures group digits with this narrow blank.
  EXPECT_EQ(Blot(ShootText("\\u202f"), kWhite).count, 0);
}

TEST_F(Canvases, AFullAtlasIsStartedAgain) {
  std::string assets = "{";
  // At their largest, eight fill the first atlas and sixteen the tallest.
  constexpr int kPictures = 24;
  for (int i = 0; i < kPictures; ++i) {
    assets += fmt::format(R"({}"p{}": {{"type": "Texture", "layers": [{{"color": "#00ff00"}}]}})",
                          i == 0 ? "" : ",", i);
  }
  screen.Put("assets/many.json", assets + "}");
  // Three times the size of the screen, so that the pictures are needed at their largest.
  Shoot(R"({"name": "Poster", "components": {"Rect": {"size": 600}, "Image": {}}})");
  for (Texture* picture : screen->assets().FindAll<Texture>()) {
    screen.Get<Image>("Poster").picture = picture;
    // Drawing one picture after another overfills the atlas on the way; a picture must show
    // correctly even in the shot that starts it again.
    EXPECT_TRUE(Same(screen.Shoot().At(100, 150), kGreen)) << picture->name();
  }
}

TEST_F(Canvases, AWorldCanvasIsHiddenByWhatStandsBeforeItAndBeyondItsRange) {
  // The cube covers x from 0 to 2 at half the sign's distance, so it hides part of the sign's
  // right side and leaves the left side free.
  screen.Open(R"([
    {"components": {"Camera": {}}},
    {"position": [1, 0, 5], "scale": [2, 2, 0.1], "components": {"MeshRenderer": {"mesh": "cube", "materials": ["blue"]}}},
    {"name": "Sign", "position": [0, 0, 10], "scale": 0.1, "components": {
      "Rect": {"size": 80}, "Canvas": {"space": "World", "range": 20}, "Image": {"color": "#ff0000"},
      "Label": {"text": ".", "size": 1}}}])");
  const Pixels near = screen.Shoot();
  EXPECT_TRUE(Same(near.At(80, 100), kRed));
  EXPECT_TRUE(Same(near.At(120, 100), kBlue));
  // The label is tiny, since the text is looked up through the inspection and not by its pixels.
  EXPECT_THAT(VisibleTexts(screen.engine()), testing::ElementsAre("."));

  // One unit beyond the range of 20: the sign disappears from the shot and from the visible texts
  // alike.
  screen.Object("Sign").transform().setPosition({0, 0, 21});
  EXPECT_EQ(Blot(screen.Shoot(), kRed).count, 0);
  EXPECT_THAT(VisibleTexts(screen.engine()), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
