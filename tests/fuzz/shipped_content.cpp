/*
 * Reads the shipped content once, in the constructor, and keeps each piece both as JSON and as
 * compact text. Add() files assets and templates by their position in the list, and NamedBy()
 * starts from the names found in a text and follows them from piece to piece. The sets it returns
 * point into the list, so they hold only as long as this object does.
 */
#include "fuzz/shipped_content.h"

#include "engine/content/content_files.h"
#include "support/test_engine.h"

namespace fuzz {

using engine::Json;

ShippedContent::ShippedContent() {
  const engine::ContentFiles files(tests::ShippedContentFolder());
  const auto parse = [&](const std::string& path) {
    return Json::parse(files.Read(path).value(), nullptr, true, /*ignore_comments=*/true);
  };
  const auto stem = [](const std::string& path) { return path.substr(0, path.rfind('.')); };

  for (const char* folder : {"assets", "materials"}) {
    for (const std::string& path : files.List(folder)) {
      const Json file = parse(path);
      for (const auto& asset : file.items()) {
        Add(Piece::Kind::Asset, asset.key(), {{asset.key(), asset.value()}});
      }
    }
  }
  for (const std::string& path : files.List("templates")) {
    // "templates/props/Gate.json" gives "props/Gate", while a scene below keeps its folder in its
    // name.
    Add(Piece::Kind::Template, stem(path.substr(path.find('/') + 1)), parse(path));
  }
  for (const char* folder : {"environments", "levels", "scenes"}) {
    for (const std::string& path : files.List(folder)) {
      Add(Piece::Kind::Scene, stem(path), parse(path));
    }
  }
}

void ShippedContent::Add(Piece::Kind kind, std::string name, Json json) {
  // Scenes stay out of the index, so NamedBy() never returns one. The position is taken before the
  // piece is appended.
  if (kind != Piece::Kind::Scene) byName_.emplace(name, pieces_.size());
  std::string text = json.dump();
  pieces_.push_back({kind, std::move(name), std::move(json), std::move(text)});
}

std::set<const ShippedContent::Piece*> ShippedContent::NamedBy(std::string_view text) const {
  std::set<const Piece*> named;
  Collect(text, named);
  return named;
}

void ShippedContent::Collect(std::string_view text, std::set<const Piece*>& named) const {
  for (size_t open = text.find('"'); open != std::string_view::npos;) {
    const size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) return;
    const std::string_view word = text.substr(open + 1, close - open - 1);
    open = text.find('"', close + 1);
    if (text.substr(close + 1).starts_with(':')) continue;  // A key.
    for (auto [match, end] = byName_.equal_range(word); match != end; ++match) {
      const Piece& piece = pieces_[match->second];
      // Only a newly found piece is followed, which ends the recursion when pieces name each other
      // in a circle.
      if (named.insert(&piece).second) Collect(piece.text, named);
    }
  }
}

}  // namespace fuzz
