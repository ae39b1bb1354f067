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
  void Put(std::string path, std::string bytes) { overlay_[std::move(path)] = std::move(bytes); }

  /// Nothing when the file is missing or the path leads out of the folder.
  std::optional<std::string> Read(std::string_view path) const;
  /// Throws `ContentError` when the file is missing or no JSON.
  std::unique_ptr<Document> Parse(const std::string& path) const;
  /// The JSON files at any depth below `subfolder`, sorted.
  std::vector<std::string> List(std::string_view subfolder) const;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> overlay_;
};

}  // namespace engine
