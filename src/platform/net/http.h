#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/future.h"

namespace ember {

class Device;

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// The whole exchange, connection included.
  float timeoutSeconds = 100;
  /// The connection alone. None: only `timeoutSeconds` bounds it.
  std::optional<float> connectSeconds = 3;
};

struct HttpResponse {
  bool Ok() const { return status == 200; }

  /// 0 when no whole reply came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;
};

/// Sends requests on a worker thread; `Device::Http()` has one. TLS is always verified, plain http goes to this machine
/// only, and redirects are not followed. Nothing blocks or throws, not even destruction, which abandons what is in
/// flight.
class HttpClient {
 public:
  static constexpr size_t kMaxReplyBytes = size_t{4} << 20;

  explicit HttpClient(Device& device);
  ~HttpClient();

  Future<HttpResponse> Get(std::string url) { return Send({.url = std::move(url)}); }
  Future<HttpResponse> Send(const HttpRequest& request);
  /// `done` runs on the worker thread, or inside this call for a request that cannot be sent.
  void Send(const HttpRequest& request, std::function<void(HttpResponse)> done);

  /// See `Device::AwaitRequests`.
  void Await(double seconds);

 private:
  class Worker;

  Device& device;
  std::unique_ptr<Worker> worker;
};

/// Whether a text can be a header's value, which one with a control character cannot.
bool IsHeaderSafe(std::string_view text);

}  // namespace ember
