#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "engine/content/node.h"
#include "engine/services/http_client.h"

namespace engine {

class DataFiles;

/// Records kept as JSON files in the private folder, and their upload to a web endpoint.
class SaveStore {
 public:
  static constexpr std::string_view kFileExtension = ".json";

  SaveStore(DataFiles& files, HttpClient& http) : files_(files), http_(http) {}

  /// Replaces the file with one that holds `record` under `key`.
  std::error_code Save(std::string_view key, Json record, std::string_view fileName);
  void Delete(std::string_view fileName);
  /// Posts the file, with its name and `apiKey` in the headers `X-File-Name` and `X-Api-Key`.
  PendingResponse Upload(std::string_view fileName, std::string endpoint, std::string apiKey);

 private:
  DataFiles& files_;
  HttpClient& http_;
};

}  // namespace engine
