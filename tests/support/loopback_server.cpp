/*
 * Runs an HTTP server on a thread of its own and notes each GET or POST before answering it. The
 * constructor returns only once the server is running, so its address can be used at once.
 * Handlers run on other threads than the test, so they share the notes and the closing flag with
 * it under one mutex. The destructor wakes delayed answers, then stops the server and joins its
 * thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tests {

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({.method = request.method,
                        .path = request.path,
                        .body = request.body,
                        .headers = {request.headers.begin(), request.headers.end()}});
    // Waiting releases the mutex, so `requests` can be read during the delay. The destructor sets
    // `closed`, which ends even a delay of 60 seconds early.
    closing.wait_for(lock, answer.delay, [this] { return closed; });

    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (!answer.endless) return response.set_content(answer.body, "application/json");
    // The provider is called again and again and never reports that it is done, so the body
    // repeats until a write fails. It runs after `Serve` has released the lock.
    response.set_chunked_content_provider("application/json", [this](size_t, auto& sink) {
      return sink.write(answer.body.data(), answer.body.size());
    });
  }

  // Set before the thread starts and not changed afterwards, so it is read without the mutex.
  Answer answer;
  httplib::Server server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;  ///< Guards what follows.
  std::condition_variable closing;
  bool closed = false;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Answer answer) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.answer = std::move(answer);
  const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
    state.Serve(request, response);
  };
  state.server.Get(".*", serve).Post(".*", serve);
  // Without the default's port sharing, which could join two tests that run side by side.
  state.server.set_socket_options([](socket_t) {});
  // Binding here, not on the thread, makes the port known to `address`. A throw at this point
  // leaves no running thread behind.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("No port to listen on");
  // `listen_after_bind` blocks, hence the thread. The loop below waits for it, so that `stop`
  // can't come before the server runs.
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // The lock must be gone again before `join`, because a waiting `Serve` needs the mutex to
    // finish.
    const std::lock_guard lock(state_->mutex);
    state_->closed = true;
  }
  state_->closing.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::address() const {
  return "http://127.0.0.1:" + std::to_string(state_->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace tests
