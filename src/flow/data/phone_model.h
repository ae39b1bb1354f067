#pragma once

#include <span>
#include <string_view>

namespace vaultrix {

/// Names the devices that report only a hardware identifier.
class PhoneModel {
 public:
  struct Entry {
    std::string_view identifier;
    std::string_view name;
  };

  static const std::span<const Entry> iPhones;

  /// The name under which `model` is sold, or else `model` itself.
  static std::string_view Convert(std::string_view model);
};

}  // namespace vaultrix
