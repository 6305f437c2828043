#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ember {

/// An HTTPS server on a free port of this machine, with a certificate made for the occasion. Paths without an answer
/// give 404. Set `caFile` to `CertificateFile()` to trust it.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    /// As it was sent, still percent-encoded.
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    /// The server's destruction cuts a delay short, so a long one means "never".
    double delaySeconds = 0;
  };
  /// Runs on a server thread, one at a time.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();

  /// `route` is a method and the start of a path, as in "PUT /users/". The longest route that fits answers.
  void Handle(const std::string& route, Handler handler);
  void Answer(const std::string& route, Reply reply);
  /// The requests so far that fit the route, oldest first.
  std::vector<Request> Requests(const std::string& route = "") const;

  /// Without a trailing slash.
  std::string Url() const;
  std::string CertificateFile() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace ember
