/*
 * Runs every web request on a thread of its own and hands the outcome back on the thread that
 * polls. `Send` turns away what must not go out, then starts an `Exchange`, which drives one curl
 * handle until it finishes or is broken off. The caller's response stays untouched until `Poll`
 * finds the future ready and fills it in, so no lock guards it. `Send` and `Poll` share the list
 * of transfers without a lock too, and so belong on the same thread.
 */
#include "engine/services/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>

namespace engine {
namespace {

/// More than the game ever needs while servers answer; when they hang, the rest fail at once.
constexpr size_t kMostTransfers = 16;
constexpr long kMostRedirects = 3;
/// How often a waiting transfer looks whether it has been broken off.
constexpr int kWakeUpMs = 10;

struct CurlCloser {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<void, std::function<void(void*)>>;
using CurlList = std::unique_ptr<curl_slist, CurlCloser>;

// Bytes are taken as unsigned, so that UTF-8 bytes from 128 up don't count as negative and get
// refused.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' ' || c == 127; });
}

/// Why `request` must not be sent, or null.
const char* Refusal(const HttpRequest& request) {
  if (request.address.empty()) return "No address is set";
  const char* address = request.address.c_str();
  const bool web = curl_strnequal(address, "http://", 7) || curl_strnequal(address, "https://", 8);
  if (!web || HasControlCharacter(request.address)) return "Not an http or https address";
  for (const auto& [name, value] : request.headers) {
    // A line break in here would end the header and begin another one.
    if (HasControlCharacter(name + value)) return "A header holds a control character";
  }
  return nullptr;
}

/// One request from start to end. It blocks, so it gets a thread of its own: looking a name up or
/// loading the system's certificates takes many frames even when libcurl is only polled.
class Exchange {
 public:
  explicit Exchange(HttpRequest request) : request_(std::move(request)) {}

  HttpResponse Run(const std::atomic<bool>& brokenOff) {
    // At the first request rather than at start-up: a fresh install never makes one.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // If curl could not be initialised the handle is empty, and an empty one is never passed to
    // the cleanup.
    const CurlHandle easy(started == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!easy) return {.done = true, .error = curl_easy_strerror(CURLE_FAILED_INIT)};

    Configure(easy.get());
    const CURLcode result = Perform(easy.get(), brokenOff);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);

    // This comes first, because a body refused by `Receive` reaches `result` as a mere write
    // error.
    if (tooLarge_) return {.done = true, .error = "The response is too large"};
    if (result != CURLE_OK) return {.done = true, .error = curl_easy_strerror(result)};
    // Whole division keeps the first digit: 204 gives 2 and passes, 304 gives 3 and fails.
    if (status / 100 != 2) return {.done = true, .error = fmt::format("HTTP status {}", status)};
    return {.done = true, .body = std::move(body_)};
  }

 private:
  void Configure(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_URL, request_.address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    // Keeps curl from using signals, which don't go together with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Don't wait for a name server that hangs.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    if (request_.body) {
      // Curl keeps this pointer and copies nothing, so `request_` must stay unchanged until the
      // transfer ends. The size is given apart, as a body may hold zero bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body->data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
    } else {
      // A request that starts on https may be redirected to https alone, never down to http.
      const bool secure = curl_strnequal(request_.address.c_str(), "https", 5);
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    }

    for (const auto& [name, value] : request_.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // Appending copies the line and returns the head of the list, which starts out null.
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    // Curl doesn't copy the list either, which is why a member holds it.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
  }

  // Drives the transfer in short steps instead of one blocking call, so that `brokenOff` is seen
  // within about `kWakeUpMs`.
  static CURLcode Perform(CURL* easy, const std::atomic<bool>& brokenOff) {
    const CurlHandle multi(curl_multi_init(), curl_multi_cleanup);
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 0;
    while (!brokenOff && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, kWakeUpMs, nullptr);
    }
    // There is no message when the loop ended early. The result is copied out before the handle is
    // removed, since the message doesn't outlive that.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
  }

  // Curl calls this for each piece of the body; returning less than `count` makes it end the
  // transfer. With a limit of 1000 bytes and 900 held, a piece of 100 still fits and one of 101 is
  // refused.
  static size_t Receive(char* bytes, size_t /*size*/, size_t count, void* context) {
    Exchange& self = *static_cast<Exchange*>(context);
    self.tooLarge_ = self.body_.size() + count > self.request_.largestResponse;
    if (self.tooLarge_) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  HttpRequest request_;
  CurlList headers_;
  std::string body_;
  bool tooLarge_ = false;
};

}  // namespace

struct HttpClient::Transfer {
  std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
  // The thread holds a reference to this, so a transfer must stay at one place in memory.
  std::atomic<bool> brokenOff = false;
  std::future<HttpResponse> outcome;  ///< Last: it waits for the thread, which reads the rest.
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  // All flags are raised before any future is destroyed, so the threads wind down together rather
  // than one after another.
  for (const auto& transfer : transfers_) transfer->brokenOff = true;
}

PendingResponse HttpClient::Send(HttpRequest request) {
  if (const char* refusal = Refusal(request)) return Failed(refusal);
  // Finished transfers count too until the next `Poll` removes them.
  if (transfers_.size() >= kMostTransfers) return Failed("Too many requests are under way");

  auto transfer = std::make_unique<Transfer>();
  transfer->outcome = std::async(std::launch::async, [&brokenOff = transfer->brokenOff,
                                                      request = std::move(request)]() mutable {
    return Exchange(std::move(request)).Run(brokenOff);
  });
  return transfers_.emplace_back(std::move(transfer))->response;
}

PendingResponse HttpClient::Failed(std::string error) {
  return std::make_shared<HttpResponse>(HttpResponse{.done = true, .error = std::move(error)});
}

void HttpClient::Poll() {
  for (const auto& transfer : transfers_) {
    if (transfer->outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      *transfer->response = transfer->outcome.get();
    }
  }
  // Every result of `Run` is marked done, so a future that was just emptied is never asked again.
  // The caller's share keeps the response alive.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->response->done; });
}

}  // namespace engine
