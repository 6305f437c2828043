/*
 * Sends one request to the game server, hands a good reply to `accept`, logs how the call went and
 * then runs `finish`. The `endpoint` decides the verb, the time limit and which lines are written
 * where. Problems inside the reply handler, from a lost connection to a reply that `accept` cannot
 * take, travel as exceptions to a single catch. Text from the address or the server passes through
 * `WithoutSecrets` before it is logged.
 */
#include "online/api_call.h"

#include <algorithm>

#include "online/api_logger.h"
#include "online/api_records.h"
#include "online/secret_masking.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/net/address.h"
#include "platform/net/http.h"

namespace ember {
namespace {

/// Such a segment would send the request to another endpoint.
bool Misleads(const std::string& segment) { return segment.empty() || segment == "." || segment == ".."; }

}  // namespace

// `finish` runs whether the call succeeds or fails. With no server set, or with a misleading
// segment, it runs before `Send` returns, so the caller must be ready for it by then.
void ApiCall::Send(std::function<void(const std::string&)> accept, std::function<void()> finish) const {
  if (Device::Current().settings.gameServer.empty()) return finish();
  ReportProgress("requested");
  // Tested on the raw segments, because percent-encoding leaves dots as they are and would let
  // ".." through into the address.
  if (std::ranges::any_of(path, Misleads)) {
    ReportFailure(fmt::format("{}: the id is not valid", endpoint.name));
    return finish();
  }

  // The game server's requests know only the transport's limit, or the endpoint's own, which covers the connection.
  HttpRequest request{.url = Address(), .method = endpoint.verb, .body = body, .connectSeconds = std::nullopt};
  if (endpoint.timeoutSeconds) request.timeoutSeconds = *endpoint.timeoutSeconds;
  if (token) request.headers.emplace_back("Token", *token);
  if (!body.empty()) request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  if (!endpoint.addressLabel.empty()) EMBER_LOG_DEBUG("{}{}", endpoint.addressLabel, WithoutSecrets(request.url));

  // Holds a copy of the call, since the reply may arrive after the original has gone.
  auto receive = [*this, address = request.url, accept = std::move(accept),
                  finish = std::move(finish)](const HttpResponse& response) {
    try {
      // Status 0 means that no HTTP answer came, so the transport's own error text is reported.
      if (response.status == 0) throw std::runtime_error(response.error);
      if (!endpoint.replyLabel.empty() && (response.Ok() || !endpoint.replyOnlyWhenOk)) {
        EMBER_LOG_DEBUG("{}{}", endpoint.replyLabel, WithoutSecrets(response.body));
      }
      if (response.Ok()) {
        accept(response.body);
        // Comes after `accept`, so a reply that it rejects by throwing is reported as a failure
        // and never as successful.
        ReportProgress("successful");
      } else {
        ReportRefusal(address, response);
      }
    } catch (const std::exception& error) {
      ReportFailure(error.what());
    }
    finish();
  };
  Device::Current().Http().Send(request, std::move(receive));
}

std::string ApiCall::Address() const {
  std::string address = Device::Current().settings.gameServer;
  for (const std::string& segment : path) address += "/" + PercentEncode(segment);
  return address;
}

void ApiCall::ReportRefusal(const std::string& address, const HttpResponse& response) const {
  std::string reason;
  try {
    reason = wire::FromJson<wire::ErrorResponse>(response.body).error;
  } catch (const std::runtime_error& error) {
    // A refusal whose body is not the expected JSON goes back to the catch in `Send`, which logs
    // the error without the address and skips `afterRefusal`. Endpoints that always name the
    // address keep the parse error as the reason instead.
    if (!endpoint.alwaysNamesAddress) throw;
    reason = error.what();
  }
  // Masked here because `LogError` gets the line directly, without passing through
  // `ReportFailure`.
  const std::string line = WithoutSecrets(fmt::format("{0}: {1}", address, reason));
  endpoint.refusalIsError ? APILogger::LogError(line) : ReportFailure(line);
  if (!endpoint.afterRefusal.empty()) EMBER_LOG_DEBUG("{}", endpoint.afterRefusal);
}

// An endpoint set to neither kind of line reports no progress, though its failures still reach the
// request log through `ReportFailure`.
void ApiCall::ReportProgress(std::string_view step) const {
  if (endpoint.lines == Endpoint::Lines::RequestLog) APILogger::LogFormat("{} {}", endpoint.name, step);
  if (endpoint.lines == Endpoint::Lines::Console) EMBER_LOG_DEBUG("{} {}", endpoint.name, step);
}

// An exception's message may quote the server's words.
void ApiCall::ReportFailure(const std::string& text) const {
  const std::string line = WithoutSecrets(text);
  endpoint.lines == Endpoint::Lines::Console ? EMBER_LOG_DEBUG("{}", line) : APILogger::Log(line);
}

std::string ApiCall::WithoutSecrets(std::string text) const {
  // Each pass works on the result of the one before, so both the password and the token are masked
  // in the same text.
  for (const std::string& secret : {password, token.value_or("")}) text = WithoutSecret(text, secret);
  return text;
}

}  // namespace ember
