#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

/// Reads "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
