#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Text files in the application's private folder. A name is one plain file name: any that could
/// lead elsewhere is refused. Nothing here throws or waits for the disk to catch up.
class DataFiles {
 public:
  /// Makes `folder` if need be. With an empty path the files are kept in memory.
  explicit DataFiles(std::filesystem::path folder);

  /// `text` with '_' for all but letters, digits, '.' and '-': fit for a file name or a header.
  static std::string SafeName(std::string_view text);

  /// Nothing when the file is missing or can't be read.
  std::optional<std::string> Read(std::string_view name) const;
  /// In bytes; 0 when the file is missing.
  std::uintmax_t Size(std::string_view name) const;

  /// Replaces the file whole, or leaves it as it was and says why.
  std::error_code Write(std::string_view name, std::string_view text);
  /// Adds all of `text` or none of it.
  std::error_code Append(std::string_view name, std::string_view text);
  /// Replaces `to` if it exists.
  void Rename(std::string_view from, std::string_view to);
  void Delete(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace engine
