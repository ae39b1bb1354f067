/*
 * Looks up flags by region and draws random names and flags. OnEnable adds a picture for each
 * known code in regions to flagsCountries, which lookups and random draws share; a region or name
 * without a flag falls back to that of en-US. Names come from a working copy of userNames that
 * shrinks with each draw and is filled again once empty.
 */
#include "race/opponents/flag_list.h"

#include <algorithm>

#include "engine/content/assets.h"
#include "flow/toolkit/plix_extensions.h"

namespace vaultrix {
namespace {

constexpr std::string_view kFallbackCulture = "en-US";

}  // namespace

void FlagList::Describe(engine::Type<FlagList>& type) {
  type.Field("debug", &FlagList::debug)
      .Field("userNames", &FlagList::userNames)
      .Field("flagsCountries", &FlagList::flagsCountries)
      .Field("regions", &FlagList::regions);
}

void FlagList::OnEnable() {
  for (const std::string& code : regions) {
    // The lookup takes a culture, so the code is put behind a language: FR becomes en-FR.
    const std::optional<engine::Region> region = engine::RegionOfCulture("en-" + code);
    if (!region) {
      engine().log().Error("No region has the code " + code, {.context = name()});
      continue;
    }
    // regionFlags_ owns the texture and the dictionary just refers to it, so both must be kept
    // together.
    auto& flag = regionFlags_.emplace_back(engine().assets().Make<engine::Texture>(code));
    flag->file = fmt::format("flags/{}.png", code);
    // Replaces a flag that was already listed under the same display name.
    flagsCountries[region->displayName] = *flag;
  }
}

// A missing key and an empty reference both give null, so callers fall back in either case.
engine::Texture* FlagList::Find(std::string_view displayName) const {
  const Ref<engine::Texture>* flag = flagsCountries.Find(displayName);
  return flag != nullptr ? flag->get() : nullptr;
}

engine::Texture* FlagList::FallbackFlag() const {
  const std::optional<engine::Region> region = engine::RegionOfCulture(kFallbackCulture);
  return region ? Find(region->displayName) : nullptr;
}

engine::Texture* FlagList::GetUserFlag() const { return GetFlag(engine().culture().region()); }

engine::Texture* FlagList::GetFlag(const std::optional<engine::Region>& country) const {
  if (!country) return nullptr;
  engine::Texture* flag = Find(country->displayName);
  return flag != nullptr ? flag : FallbackFlag();
}

engine::Texture* FlagList::GetFlag(std::string_view countryName) const {
  if (engine::Texture* flag = Find(countryName)) return flag;
  for (const auto& [country, flag] : flagsCountries) {
    if (flag && flag->name() == countryName) return flag.get();
  }
  if (debug) {
    engine().log().Warning(fmt::format("No flag found with the country name: {}", countryName));
  }
  return FallbackFlag();
}

engine::Texture* FlagList::GetRandomFlag() const {
  if (flagsCountries.empty()) {
    engine().log().Error("No Flag to return!", {.context = name()});
    return nullptr;
  }
  return PlixExtensions::GetRandomValue(engine().random(), flagsCountries).get();
}

std::string FlagList::GetRandomUsername() {
  if (userNames.empty()) {
    engine().log().Error("No Username to return!", {.context = name()});
    return {};
  }
  if (_userNames.empty()) _userNames = userNames;
  const int index = engine().random().Below(0, static_cast<int>(_userNames.size()));
  std::string drawn = _userNames[static_cast<size_t>(index)];
  // Removes a single entry, so a name listed twice in userNames can come up twice in a round.
  _userNames.erase(std::ranges::find(_userNames, drawn));
  return drawn;
}

}  // namespace vaultrix
