#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tests {

/// A real web server on a free port of this machine, which gives every request the same answer.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string location;               ///< Of a redirect.
    std::chrono::milliseconds delay{};  ///< Cut short when the server goes.
    bool endless = false;               ///< Sends `body` over and over.
  };
  struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;
  };

  explicit LoopbackServer(Answer answer);
  ~LoopbackServer();

  /// Such as "http://127.0.0.1:40000".
  std::string address() const;
  /// An address at which nobody listens.
  static std::string RefusingAddress() { return "http://127.0.0.1:1"; }
  std::vector<Request> requests() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace tests
