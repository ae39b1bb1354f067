/*
 * Runs HttpClient against local servers that answer, redirect, stall or refuse. Fetch drives a
 * request to its end where a test needs the outcome, while other tests call Send and Poll
 * themselves to see what is known at once. A failure shows in the response's error.
 */
#include "engine/services/http_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using tests::LoopbackServer;

// Polls until the client is idle, then returns a copy of the response, which outlives the client.
HttpResponse Fetch(HttpRequest request) {
  HttpClient http;
  const PendingResponse response = http.Send(std::move(request));
  for (; http.busy(); http.Poll()) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(response->done);
  return *response;
}

TEST(HttpClientTest, OnlyAGetFollowsARedirect) {
  const LoopbackServer target({.body = "found"});
  const LoopbackServer server({.status = 307, .location = target.address()});

  // A request with a body must stop at the 307, so the target sees no request until the plain one
  // that follows.
  EXPECT_TRUE(Fetch({.address = server.address(), .body = "secret"}).error);
  EXPECT_THAT(target.requests(), IsEmpty());
  EXPECT_EQ(Fetch({.address = server.address()}).body, "found");
}

TEST(HttpClientTest, ABadServerGivesAnErrorAndNoBody) {
  // Each server has a single answer, so "/again" redirects to itself until the client gives up.
  const std::pair<LoopbackServer::Answer, const char*> cases[] = {
      {{.status = 500, .body = "sorry"}, "500"},
      {{.body = std::string(4096, 'x'), .endless = true}, "too large"},
      {{.status = 302, .location = "file:///etc/passwd"}, "Unsupported protocol"},
      {{.status = 302, .location = "/again"}, "redirects"},
  };
  for (const auto& [answer, error] : cases) {
    const LoopbackServer server(answer);
    const HttpResponse response = Fetch({.address = server.address()});
    EXPECT_THAT(response.error, Optional(HasSubstr(error)));
    EXPECT_EQ(response.body, "");
  }
  EXPECT_TRUE(Fetch({.address = LoopbackServer::RefusingAddress()}).error);
}

TEST(HttpClientTest, AHangingServerHoldsUpNeitherAFrameNorQuitting) {
  const LoopbackServer server({.delay = 1h});
  EXPECT_THAT(Fetch({.address = server.address(), .timeout = 50ms}).error,
              Optional(HasSubstr("Timeout")));

  HttpClient http;
  // This request is still pending when http goes out of scope, so the test ends soon only if the
  // destructor doesn't wait the hour out.
  const PendingResponse response = http.Send({.address = server.address(), .timeout = 1h});
  http.Poll();
  EXPECT_TRUE(http.busy());
  EXPECT_FALSE(response->done);
}

TEST(HttpClientTest, UnsafeRequestsFailAtOnce) {
  const std::string address = LoopbackServer::RefusingAddress();
  const HttpRequest requests[] = {
      {},
      {.address = "file:///etc/passwd"},
      {.address = "127.0.0.1:1"},
      {.address = address + "/\r\nX-Evil: 1"},
      {.address = address, .headers = {{"X-Name", "a\r\nX-Evil: 1"}}},
  };
  HttpClient http;
  // The error must be there when Send returns, without a Poll: for no address, a foreign scheme,
  // no scheme, and line breaks that would add a header.
  for (const HttpRequest& request : requests) {
    EXPECT_TRUE(http.Send(request)->error) << request.address;
    EXPECT_FALSE(http.busy());
  }
}

}  // namespace
}  // namespace engine
