/*
 * Runs HTTP transfers on one background thread around a libcurl multi handle. A request is checked
 * on the caller's thread, queued under a mutex and announced by a wakeup; the worker then adds it
 * to the multi handle, drives it and runs its callback. Apart from wakeups, the multi handle is
 * used by the worker thread alone until that has been joined.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "platform/device.h"
#include "platform/net/address.h"
#include "platform/net/transfer.h"

namespace ember {
namespace {

constexpr int kIdleMilliseconds = 60'000;

CURLM* NewMultiHandle() {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return curl_multi_init();
}

// Returns null when the request may be sent. The network is asked about last, so a malformed
// request gets the same reason online and offline.
const char* ReasonToRefuse(const HttpRequest& request, Device& device) {
  if (request.url.empty()) return "No address is set";
  if (!IsHeaderSafe(request.url) || !IsAllowedAddress(request.url)) return "Not an https address";
  for (const auto& [name, value] : request.headers) {
    if (!IsHeaderSafe(name) || !IsHeaderSafe(value)) return "A header holds a control character";
  }
  return device.NetworkReachable() ? nullptr : "The network is unreachable";
}

}  // namespace

/// The thread that drives all transfers side by side. It starts with the first request.
class HttpClient::Worker {
 public:
  // The flag is set before the wakeup, so the loop sees it on leaving its poll. Handles are
  // detached only after the join, and before the multi handle and the transfers go.
  ~Worker() {
    stopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    for (const auto& [handle, flight] : flights) curl_multi_remove_handle(multi, handle);
    curl_multi_cleanup(multi);
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex);
    CURL* handle = transfer->Handle();
    flights[handle].transfer = std::move(transfer);
    waiting.push_back(handle);
    curl_multi_wakeup(multi);
  }

  // Waits until each request not yet awaited has landed or the time is up. Those left over are
  // then marked, so a later call does not wait for them again.
  void Await(double seconds) {
    std::unique_lock lock(mutex);
    landed.wait_for(lock, std::chrono::duration<double>(seconds), [this] {
      return std::ranges::all_of(flights, [](const auto& entry) { return entry.second.awaited; });
    });
    for (auto& [handle, flight] : flights) flight.awaited = true;
  }

 private:
  struct Flight {
    std::unique_ptr<Transfer> transfer;
    bool awaited = false;
  };

  void Loop() {
    // A server that hangs up in mid-write must not end the program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    while (!stopping) {
      StartWaiting();
      int count = 0;
      curl_multi_perform(multi, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // The result is passed by value because the message does not survive removal of its
        // handle.
        Finish(message->easy_handle, message->data.result);
      }
      // A wakeup sent before this call still makes it return at once, so a request queued since
      // `StartWaiting` is not left for the idle time.
      curl_multi_poll(multi, nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  void StartWaiting() {
    const std::lock_guard lock(mutex);
    for (CURL* handle : std::exchange(waiting, {})) curl_multi_add_handle(multi, handle);
  }

  void Finish(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(multi, handle);
    std::unique_lock lock(mutex);
    Transfer& transfer = *flights.at(handle).transfer;
    // The callback runs unlocked because it may send another request, which takes this mutex in
    // `Add`. The entry stays until the callback returns, so `Await` covers the callback too.
    lock.unlock();
    transfer.Finish(result);
    lock.lock();
    flights.erase(handle);
    landed.notify_all();
  }

  CURLM* const multi = NewMultiHandle();
  std::mutex mutex;
  std::condition_variable landed;
  std::map<CURL*, Flight> flights;
  std::vector<CURL*> waiting;
  std::atomic<bool> stopping = false;
  // Declared last, so that the thread starts when all the members it uses are constructed.
  std::thread thread{[this] { Loop(); }};
};

HttpClient::HttpClient(Device& device) : device(device) {}
HttpClient::~HttpClient() = default;

Future<HttpResponse> HttpClient::Send(const HttpRequest& request) {
  Promise<HttpResponse> promise;
  Send(request, [promise](HttpResponse response) { promise.Set(std::move(response)); });
  return promise.GetFuture();
}

void HttpClient::Send(const HttpRequest& request, std::function<void(HttpResponse)> done) {
  // A refused request starts no worker, and its callback has run by the time this returns.
  if (const char* reason = ReasonToRefuse(request, device)) return done({.error = reason});
  if (!worker) worker = std::make_unique<Worker>();
  worker->Add(std::make_unique<Transfer>(request, device.settings.caFile, std::move(done)));
}

void HttpClient::Await(double seconds) {
  if (worker) worker->Await(seconds);
}

bool IsHeaderSafe(std::string_view text) {
  // Taking bytes as unsigned lets UTF-8 text through; as signed values, bytes from 0x80 up would
  // fall below the space. Tabs are refused, and an empty text passes.
  return std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

}  // namespace ember
