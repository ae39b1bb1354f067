/*
 * Registers the fields of the visible components under names, each class adding its own to those
 * of its base, and holds the few methods that need more than the header.
 */
#include "engine/ui/graphics.h"

#include "engine/picture/material.h"
#include "engine/picture/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/rich_text.h"
#include "engine/ui/rect.h"

namespace engine {

void Tinted::Describe(Type<Tinted>& type) { type.Field("color", &Tinted::color); }

void Graphic::Describe(Type<Graphic>& type) { type.Base<Tinted>().Field("shade", &Graphic::shade); }

// Looks the rectangle up anew at each call, so nothing here has to be kept in step with the
// object.
Rect& Graphic::rect() const { return object().Require<Rect>(); }

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("picture", &Image::picture)
      .Field("material", &Image::material)
      .Field("radius", &Image::radius)
      .Field("softness", &Image::softness)
      .Field("fill", &Image::fill)
      .Field("fillMode", &Image::fillMode)
      .Field("blocksPointer", &Image::blocksPointer);
}

// The name "text" stands for the private `text_`, and `setText` can also be reached as the action
// "SetText".
void Label::Describe(Type<Label>& type) {
  type.Base<Graphic>()
      .Field("text", &Label::text_)
      .Field("size", &Label::size)
      .Field("align", &Label::align)
      .Field("spacing", &Label::spacing)
      .Field("richText", &Label::richText)
      .Action("SetText", &Label::setText);
}

// With rich text off, tags count as ordinary letters, so they stay in the result.
std::string Label::PlainText() const { return richText ? WithoutTags(text_) : text_; }

// Builds on `Tinted`, not `Graphic`, so an outline has a colour but no shade.
void Outline::Describe(Type<Outline>& type) { type.Base<Tinted>().Field("width", &Outline::width); }

void Shadow::Describe(Type<Shadow>& type) { type.Base<Tinted>().Field("offset", &Shadow::offset); }

}  // namespace engine
