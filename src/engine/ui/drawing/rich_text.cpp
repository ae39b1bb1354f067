#include "engine/ui/drawing/rich_text.h"

#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>

#include "engine/core/hex_color.h"

namespace engine {
namespace {

/// The number that is the whole of `digits`.
std::optional<std::uint32_t> Number(std::string_view digits) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// `style` inside the opening tag `tag`; nothing when that is none.
std::optional<TextStyle> Opened(std::string_view tag, TextStyle style) {
  constexpr std::string_view kColor = "color=";
  constexpr std::string_view kSize = "size=";
  if (tag == "b") {
    style.bold = true;
  } else if (tag == "i") {
    style.italic = true;
  } else if (tag.starts_with(kColor)) {
    style.color = ParseHexColor(tag.substr(kColor.size()));
    if (!style.color) return std::nullopt;
  } else if (tag.starts_with(kSize) && tag.ends_with('%')) {
    const auto percent = Number(tag.substr(kSize.size(), tag.size() - kSize.size() - 1));
    if (!percent) return std::nullopt;
    style.scale = static_cast<float>(*percent) / 100;
  } else {
    return std::nullopt;
  }
  return style;
}

/// Opens or closes a style for the tag that `text` starts with, and gives that tag's length: 0 when
/// it starts with none.
size_t ApplyTag(std::string_view text, std::vector<TextStyle>& styles) {
  const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return 0;
  const std::string_view tag = text.substr(1, end - 1);
  if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
    if (styles.size() > 1) styles.pop_back();
  } else if (const auto style = Opened(tag, styles.back())) {
    styles.push_back(*style);
  } else {
    return 0;
  }
  return end + 1;
}

/// Calls `visit` with each letter and the bytes that spell it.
template <class Visitor>
void ForEachLetter(std::string_view text, bool richText, Visitor visit) {
  std::vector<TextStyle> styles(1);
  while (!text.empty()) {
    size_t length = richText ? ApplyTag(text, styles) : 0;
    if (length == 0) {
      UChar32 code = 0;
      U8_NEXT_OR_FFFD(text.data(), length, text.size(), code);
      visit(Letter{static_cast<char32_t>(code), styles.back()}, text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool richText) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  ForEachLetter(text, richText,
                [&](const Letter& letter, std::string_view) { letters.push_back(letter); });
  return letters;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  ForEachLetter(text, true, [&](const Letter&, std::string_view bytes) { plain += bytes; });
  return plain;
}

}  // namespace engine
