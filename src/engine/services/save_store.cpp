/*
 * Wraps a record in an object with a single key, writes it through the data files, and posts such
 * a file's text on request.
 */
#include "engine/services/save_store.h"

#include <nlohmann/json.hpp>

#include "engine/services/data_files.h"
#include "engine/services/json_text.h"

namespace engine {

std::error_code SaveStore::Save(std::string_view key, Json record, std::string_view fileName) {
  Json file;
  file[std::string(key)] = std::move(record);
  return files_.Write(fileName, JsonText(file));
}

void SaveStore::Delete(std::string_view fileName) { files_.Delete(fileName); }

PendingResponse SaveStore::Upload(std::string_view fileName, std::string endpoint,
                                  std::string apiKey) {
  // The text is read before sending, so a later save doesn't change an upload under way.
  std::optional<std::string> text = files_.Read(fileName);
  if (!text) return HttpClient::Failed("The file can't be read");
  // An empty endpoint needs no check here, as `Send` refuses it.
  return http_.Send({.address = std::move(endpoint),
                     .body = std::move(text),
                     .headers = {{"Content-Type", "application/json"},
                                 {"X-File-Name", std::string(fileName)},
                                 {"X-Api-Key", std::move(apiKey)}}});
}

}  // namespace engine
