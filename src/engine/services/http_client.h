#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string address;  ///< Only http and https, with certificates checked.
  /// Makes it a POST. That follows no redirect, so its headers reach no other server.
  std::optional<std::string> body;
  /// Names and values. A control character in one fails the request.
  std::vector<std::pair<std::string, std::string>> headers;
  /// For the whole exchange, on the wall clock whatever the engine's clock does.
  std::chrono::milliseconds timeout{10'000};
  size_t largestResponse = size_t{1} << 20;  ///< Bytes. A longer body fails the request.
};

struct HttpResponse {
  bool done = false;
  /// Why it failed, which includes any status but 2xx. It quotes nothing that the server sent.
  std::optional<std::string> error;
  std::string body;
};

/// A response that is filled in at the start of some later frame, unless it is done at once.
using PendingResponse = std::shared_ptr<const HttpResponse>;

/// Talks to web servers without ever holding up a frame.
class HttpClient {
 public:
  HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  /// Breaks off what is under way.
  ~HttpClient();

  /// A request to an empty address fails at once.
  PendingResponse Send(HttpRequest request);
  /// A response for a request that could not even be made.
  static PendingResponse Failed(std::string error);

  /// A request is under way.
  bool busy() const { return !transfers_.empty(); }
  /// Fills in the responses that have arrived. The engine calls it once a frame.
  void Poll();

 private:
  struct Transfer;

  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
