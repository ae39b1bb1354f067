#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaultrix {

/// The analytics records that wait for an upload, each a JSON text.
class Events {
 public:
  /// Nothing uploads them yet, so the oldest have to make room.
  static constexpr size_t kMostRecords = 200;

  /// Reads what `Serialize` wrote; nothing for any other text.
  static std::optional<Events> Parse(std::string_view text);
  /// `{"buffer":[...]}`.
  std::string Serialize() const;

  /// Oldest first.
  const std::vector<std::string>& buffer() const { return buffer_; }
  /// True when that pushed the oldest record out.
  bool Add(std::string record);
  void RemoveOldest(size_t count);

 private:
  std::vector<std::string> buffer_;
  /// Each record as a JSON string. The whole buffer is stored after every record, and quoting all
  /// of it again each time would take a good part of a frame.
  std::vector<std::string> quoted_;
};

}  // namespace vaultrix
