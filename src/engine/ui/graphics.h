#pragma once

// What can be seen on a canvas. Each fills the `Rect` of its object; later objects lie on top.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Rect;
class Texture;

/// Anything on a canvas that has a colour.
class Tinted : public Component {
 public:
  static void Describe(Type<Tinted>& type);

  Color color = kWhite;
};

/// An image or a label.
class Graphic : public Tinted {
 public:
  static void Describe(Type<Graphic>& type);

  /// Throws when its object has none.
  Rect& rect() const;

  Color shade = kWhite;  ///< Multiplies the colour more and more towards the bottom.
};

/// How an image that is partly filled grows: from the left, or clockwise from the top.
enum class FillMode { Horizontal, Radial };
constexpr auto MemberNames(FillMode) { return std::array{"Horizontal", "Radial"}; }

/// A picture, or without one a plain shape.
class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  Ref<Texture> picture;
  /// Multiplies the colour by its "_ColorTop" and "_ColorBottom".
  Ref<Material> material;
  float radius = 0;    ///< Of the corners. Half the shorter side or more makes a pill or a disc.
  float softness = 0;  ///< Width of the edge's blur, for glows.
  float fill = 1;      ///< The share that shows, 0..1.
  FillMode fillMode = FillMode::Horizontal;
  bool blocksPointer = false;  ///< Touches don't reach what lies behind it.
};

enum class Align { Left, Center, Right };
constexpr auto MemberNames(Align) { return std::array{"Left", "Center", "Right"}; }

/// Lines of text, centred on the height of the rectangle. They shrink to fit its width, if it has
/// one. The text is UTF-8 and may hold the tags of rich_text.h.
class Label final : public Graphic {
 public:
  static void Describe(Type<Label>& type);

  const std::string& text() const { return text_; }
  void setText(const std::string& text) { text_ = text; }
  /// The text without its tags.
  std::string PlainText() const;

  float size = 32;  ///< Of the font, in the rectangle's units.
  Align align = Align::Center;
  float spacing = 0;     ///< Added between letters, as a share of the size.
  bool richText = true;  ///< Off: tags show as they are written.

 private:
  std::string text_;
};

/// A border around the label or the shape of the image on its object.
class Outline final : public Tinted {
 public:
  static void Describe(Type<Outline>& type);
  Outline() { color = kBlack; }

  float width = 2;  ///< On a label, at most a sixth of the font's size.
};

/// A copy, in one colour, behind the graphic on its object and that one's outline.
class Shadow final : public Tinted {
 public:
  static void Describe(Type<Shadow>& type);
  Shadow() { color = {0, 0, 0, 0.5f}; }

  Vector2 offset{0, -3};
};

}  // namespace engine
