#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as it is written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
