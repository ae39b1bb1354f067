#pragma once

#include <string>
#include <variant>

namespace engine {

/// What a key of the settings holds; nothing for a key that is not there.
using SettingValue = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine
