/*
 * Writes JSON as text and converts floats to doubles without the stray digits of a plain cast.
 */
#include "engine/services/json_text.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace engine {

std::string JsonText(const Json& value) {
  return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

double JsonNumber(float value) {
  // The shortest digits that still give back the same float.
  const std::string digits = fmt::format("{}", value);
  double number = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace engine
