/*
 * Keeps named texts as files in one folder or, when the folder path is empty, in a map; the
 * methods choose between the two by that path. Names are checked before they are joined to the
 * folder. Writing reports failure as an error code and tries to leave the old content in place,
 * while reading gives an empty result or 0.
 */
#include "engine/services/data_files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsPlainName(std::string_view name) {
  // The length is given because the NUL among the separators would otherwise end the literal
  // early.
  constexpr std::string_view kSeparators("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kSeparators) == std::string_view::npos;
}

std::error_code Refused() { return std::make_error_code(std::errc::invalid_argument); }

std::error_code Put(const fs::path& file, std::string_view text, std::ios::openmode mode) {
  // A stream doesn't say why it failed, so `errno` is cleared first and read afterwards; `EIO` is
  // reported when nothing set it.
  errno = 0;
  std::ofstream stream(file, std::ios::binary | mode);
  stream << text;
  // Closing flushes the buffer, so only after it does the stream's state cover the whole text.
  stream.close();
  return stream ? std::error_code() : std::error_code(errno ? errno : EIO, std::generic_category());
}

}  // namespace

DataFiles::DataFiles(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ignored;  // Each write will tell.
  if (!folder_.empty()) fs::create_directories(folder_, ignored);
}

// Works byte by byte, so a two-byte UTF-8 letter becomes "__". The result can still be empty, "."
// or "..", which `IsPlainName` refuses.
std::string DataFiles::SafeName(std::string_view text) {
  const auto unsafe = [](char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !letter && !(c >= '0' && c <= '9') && c != '.' && c != '-';
  };
  std::string name(text);
  std::replace_if(name.begin(), name.end(), unsafe, '_');
  return name;
}

std::optional<std::string> DataFiles::Read(std::string_view name) const {
  // The name needs no check here, since `Write`, `Append` and `Rename` put only plain names into
  // the map.
  if (folder_.empty()) {
    const auto found = memory_.find(name);
    return found != memory_.end() ? std::optional(found->second) : std::nullopt;
  }

  std::error_code ignored;
  if (!IsPlainName(name) || !fs::is_regular_file(folder_ / name, ignored)) return std::nullopt;
  const std::ifstream stream(folder_ / name, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::uintmax_t DataFiles::Size(std::string_view name) const {
  if (!IsPlainName(name)) return 0;
  if (folder_.empty()) {
    const auto found = memory_.find(name);
    return found != memory_.end() ? found->second.size() : 0;
  }

  std::error_code error;
  const std::uintmax_t size = fs::file_size(folder_ / name, error);
  return error ? 0 : size;
}

std::error_code DataFiles::Write(std::string_view name, std::string_view text) {
  if (!IsPlainName(name)) return Refused();
  if (folder_.empty()) {
    memory_[std::string(name)] = text;
    return {};
  }

  // Named after the process, so that two copies of the game never write into one draft.
  const fs::path draft = folder_ / fmt::format("draft-{}.tmp", getpid());
  std::error_code error = Put(draft, text, std::ios::trunc);
  // The draft lies in the same folder, so the rename swaps the file in one step and a reader finds
  // the old text or the new, not a part.
  if (!error) fs::rename(draft, folder_ / name, error);
  std::error_code ignored;
  if (error) fs::remove(draft, ignored);
  return error;
}

std::error_code DataFiles::Append(std::string_view name, std::string_view text) {
  if (!IsPlainName(name)) return Refused();
  if (folder_.empty()) {
    memory_[std::string(name)] += text;
    return {};
  }

  // Taken before the write, so that a partial one can be cut off: if 30 of 50 bytes reach a file
  // of 100, it is cut from 130 back to 100.
  const std::uintmax_t size = Size(name);
  const std::error_code error = Put(folder_ / name, text, std::ios::app);
  std::error_code ignored;
  if (error) fs::resize_file(folder_ / name, size, ignored);
  return error;
}

void DataFiles::Rename(std::string_view from, std::string_view to) {
  if (!IsPlainName(from) || !IsPlainName(to)) return;
  std::error_code ignored;
  if (!folder_.empty()) return fs::rename(folder_ / from, folder_ / to, ignored);
  // A missing file gives an empty node, and `to` then stays as it was.
  if (auto file = memory_.extract(std::string(from))) {
    memory_[std::string(to)] = std::move(file.mapped());
  }
}

void DataFiles::Delete(std::string_view name) {
  // Finds nothing when there is a folder, as the map is then not filled.
  memory_.erase(std::string(name));
  std::error_code ignored;
  if (!folder_.empty() && IsPlainName(name)) fs::remove(folder_ / name, ignored);
}

}  // namespace engine
