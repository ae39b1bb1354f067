#pragma once

#include <string>

#include "engine/content/node.h"

namespace engine {

/// `value` on one line. Always valid JSON: bytes that are no UTF-8 are replaced, and a number that
/// is not finite becomes null.
std::string JsonText(const Json& value);

/// The double that is written with the digits of `value`: 0.1, and not 0.10000000149011612.
double JsonNumber(float value);

}  // namespace engine
