/*
 * Keeps a bounded queue of records in two parallel vectors, one with the plain texts and one with
 * the same texts quoted for JSON. Add and RemoveOldest change both in step, and Serialize only has
 * to join the quoted ones.
 */
#include "flow/data/events.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/services/json_text.h"

namespace vaultrix {

std::optional<Events> Events::Parse(std::string_view text) {
  const auto stored = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Broken text parses to a discarded value, in which `find` gives `end()`, as it does for
  // anything but an object.
  const auto records = stored.find("buffer");
  if (records == stored.end() || !records->is_array()) return std::nullopt;

  Events events;
  for (const auto& record : *records) {
    if (!record.is_string()) return std::nullopt;
    // Going through Add fills both vectors and keeps the newest 200 of a longer list.
    events.Add(record.get<std::string>());
  }
  return events;
}

std::string Events::Serialize() const {
  return fmt::format(R"({{"buffer":[{}]}})", fmt::join(quoted_, ","));
}

bool Events::Add(std::string record) {
  const bool full = buffer_.size() == kMostRecords;
  if (full) RemoveOldest(1);
  quoted_.push_back(engine::JsonText(record));
  buffer_.push_back(std::move(record));
  return full;
}

void Events::RemoveOldest(size_t count) {
  const auto end = static_cast<std::ptrdiff_t>(std::min(count, buffer_.size()));
  buffer_.erase(buffer_.begin(), buffer_.begin() + end);
  quoted_.erase(quoted_.begin(), quoted_.begin() + end);
}

}  // namespace vaultrix
