#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture/texture.h"
#include "engine/services/culture.h"
#include "flow/engine_names.h"

namespace vaultrix {

/// The names and flags that opponents are given.
class FlagList final : public engine::Asset {
 public:
  static void Describe(engine::Type<FlagList>& type);

  // A flag that isn't there gives that of the United States, or failing that null.
  /// The flag of the device's region.
  engine::Texture* GetUserFlag() const;
  /// Null without a region.
  engine::Texture* GetFlag(const std::optional<engine::Region>& country) const;
  /// `countryName` is a region's display name, or the name of a flag's picture.
  engine::Texture* GetFlag(std::string_view countryName) const;

  engine::Texture* GetRandomFlag() const;
  /// No name comes twice until every one has been drawn.
  std::string GetRandomUsername();

  bool debug = false;  ///< Warns of a flag name that isn't found.
  /// None may hold a comma, which separates them where they are stored.
  std::vector<std::string> userNames;
  engine::Dictionary<Ref<engine::Texture>> flagsCountries;  ///< By the region's display name.
  /// Two-letter codes of further regions. Each adds the picture `flags/<code>.png`, named after the
  /// code, under the very name that the platform gives the region.
  std::vector<std::string> regions;

 private:
  void OnEnable() override;

  engine::Texture* Find(std::string_view displayName) const;
  engine::Texture* FallbackFlag() const;

  std::vector<std::string> _userNames;  ///< Not yet drawn in this round.
  std::vector<std::unique_ptr<engine::Texture>> regionFlags_;
};

}  // namespace vaultrix
