#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace engine {

/// The content folder. Paths are relative to it, with forward slashes.
class ContentFiles {
 public:
  ContentFiles() = default;
  explicit ContentFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Lays a file held in memory over the folder's.
  void Put(std::string path, std::string bytes) { overlay_[std::move(path)] = {std::move(bytes)}; }
  /// The same, with the document that its bytes parse to, so that engines started one after
  /// another on the same file parse it once. `parsed` must have been made from `bytes` under
  /// `path`.
  void Put(std::string path, std::string bytes, std::shared_ptr<const Document> parsed) {
    overlay_[std::move(path)] = {std::move(bytes), std::move(parsed)};
  }

  /// Nothing when the file is missing or the path leads out of the folder.
  std::optional<std::string> Read(std::string_view path) const;
  /// Throws `ContentError` when the file is missing or no JSON.
  std::shared_ptr<const Document> Parse(const std::string& path) const;
  /// The JSON files at any depth below `subfolder`, sorted.
  std::vector<std::string> List(std::string_view subfolder) const;

 private:
  struct Held {
    std::string bytes;
    std::shared_ptr<const Document> parsed;  ///< Empty until asked for.
  };

  std::filesystem::path folder_;
  std::map<std::string, Held, std::less<>> overlay_;
};

}  // namespace engine
