#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace fuzz {

/// The shipped content, cut into pieces so that an input can take only those that it names: loading
/// all of it would leave time for a few inputs a second.
class ShippedContent {
 public:
  struct Piece {
    enum class Kind { Asset, Template, Scene };

    Kind kind;
    std::string name;   ///< As content refers to it.
    engine::Json json;  ///< What its file holds; an asset has a file to itself.
    std::string text;   ///< The same, without spaces.
  };

  ShippedContent();

  const std::vector<Piece>& pieces() const { return pieces_; }
  /// The assets and templates that `text` names, and those that they name in turn.
  std::set<const Piece*> NamedBy(std::string_view text) const;

 private:
  void Add(Piece::Kind kind, std::string name, engine::Json json);
  void Collect(std::string_view text, std::set<const Piece*>& named) const;

  std::vector<Piece> pieces_;
  std::multimap<std::string, size_t, std::less<>> byName_;
};

}  // namespace fuzz
