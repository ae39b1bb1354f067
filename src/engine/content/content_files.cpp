/*
 * Serves content from files held in memory and from a folder on disk, where the held ones win.
 * Parsing goes through the same lookup as reading, and listing merges both sources.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Refuses any ".." step, even in "a/../b", which would end up inside again.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> ContentFiles::Read(std::string_view path) const {
  if (const auto held = overlay_.find(path); held != overlay_.end()) return held->second.bytes;
  std::error_code error;
  if (folder_.empty() || !StaysInside(path) || !fs::is_regular_file(folder_ / path, error)) {
    return std::nullopt;
  }
  const std::ifstream file(folder_ / path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::shared_ptr<const Document> ContentFiles::Parse(const std::string& path) const {
  // A file held without a document goes on to Read, which finds its bytes in the overlay. The
  // result isn't stored, so each such call parses anew.
  if (const auto held = overlay_.find(path); held != overlay_.end() && held->second.parsed) {
    return held->second.parsed;
  }
  const std::optional<std::string> text = Read(path);
  if (!text) throw ContentError((folder_ / path).string() + ": the file can't be read");
  return std::make_shared<const Document>(path, *text);
}

std::vector<std::string> ContentFiles::List(std::string_view subfolder) const {
  std::set<std::string> paths;
  for (const auto& [path, bytes] : overlay_) {
    if (path.starts_with(std::string(subfolder) + '/')) paths.insert(path);
  }
  if (!folder_.empty()) {
    std::error_code error;  // A folder that isn't there holds no files.
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / subfolder, error)) {
      // Written like the overlay's keys, relative and with forward slashes, so that the set keeps
      // a file found in both places once.
      paths.insert(entry.path().lexically_relative(folder_).generic_string());
    }
  }
  std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".json"); });
  return {paths.begin(), paths.end()};
}

}  // namespace engine
