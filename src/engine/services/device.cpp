/*
 * Describes the machine from `uname` and the DMI product name at construction, and keeps a random
 * identifier in the settings. The identifier is made when first asked for and read back after
 * that.
 */
#include "engine/services/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/services/settings_store.h"

namespace engine {
namespace {

constexpr std::string_view kIdentifierKey = "deviceIdentifier";
constexpr size_t kIdentifierLength = 32;

bool IsIdentifier(std::string_view text) {
  return text.size() == kIdentifierLength &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string RandomIdentifier() {
  // Each draw gives 32 bits as 8 hex digits, so four draws make 32. Without the zero padding, a
  // small draw would upset that length.
  std::random_device randomness;
  std::string identifier;
  while (identifier.size() < kIdentifierLength) identifier += fmt::format("{:08x}", randomness());
  return identifier;
}

Device::Device(SettingsStore& settings) : settings_(settings) {
  utsname system{};
  uname(&system);
  platform_ = system.sysname;
  operatingSystem_ = fmt::format("{} {}", platform_, system.release);

  std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
  std::getline(product, model_);
  // Without a readable product name, the hardware type, such as "x86_64", takes its place.
  if (model_.empty()) model_ = system.machine;
}

std::string Device::identifier() {
  std::string identifier = settings_.GetString(kIdentifierKey);
  // A missing or malformed identifier is replaced and stored, so that later calls find the new
  // one.
  if (!IsIdentifier(identifier)) {
    identifier = RandomIdentifier();
    settings_.SetString(kIdentifierKey, identifier);
  }
  return identifier;
}

}  // namespace engine
