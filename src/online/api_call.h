#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct HttpResponse;

/// An operation of the game server, and where its lines go.
struct Endpoint {
  enum class Lines { RequestLog, Console, FailuresOnly };

  std::string_view name;
  const char* verb;
  Lines lines = Lines::RequestLog;
  /// None: the transport's own.
  std::optional<float> timeoutSeconds;
  /// A status other than 200 is written with error severity.
  bool refusalIsError = false;
  /// An error reply that cannot be read is still reported with the address.
  bool alwaysNamesAddress = false;
  /// Console lines: what goes before the address, before the reply's body, and after a refusal.
  std::string_view addressLabel;
  std::string_view replyLabel;
  std::string_view afterRefusal;
  /// The reply's body is written only when its status is 200.
  bool replyOnlyWhenOk = false;
};

/// One request to the game server: the steps and log lines that all operations share.
struct ApiCall {
  /// On status 200 `accept` gets the body, and may throw. Then `finish` runs, whatever happened. Both run on the HTTP
  /// worker, unless the request fails unsent.
  void Send(std::function<void(const std::string& body)> accept, std::function<void()> finish) const;

  const Endpoint& endpoint;
  /// The segments after the base address, not yet encoded.
  std::vector<std::string> path;
  std::string body;
  std::optional<std::string> token;
  /// Like the token, it is blanked out of whatever the server's words bring into a log.
  std::string password;

 private:
  std::string Address() const;
  void ReportRefusal(const std::string& address, const HttpResponse& response) const;
  void ReportProgress(std::string_view step) const;
  void ReportFailure(const std::string& text) const;
  std::string WithoutSecrets(std::string text) const;
};

}  // namespace ember
