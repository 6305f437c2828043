/*
 * Describes each game-server operation as a constant and turns the API's methods into requests.
 * Prepare joins such a constant with the path, the body and the current token and password; Ask
 * sends the call and returns a future for the decoded reply. A failure reaches the caller as an
 * empty optional, except for the server's time, which falls back on the device's clock. Login and
 * Logout also replace the session that the requests share.
 */
#include <fmt/core.h>

#include "online/api.h"
#include "online/api_call.h"
#include "online/api_session.h"
#include "platform/net/http.h"

namespace ember {
namespace {

using enum Endpoint::Lines;

constexpr Endpoint kLogin{.name = "Login", .verb = "POST", .alwaysNamesAddress = true};
constexpr Endpoint kLogout{.name = "Logout", .verb = "GET"};
constexpr Endpoint kGetUser{.name = "GetUser",
                            .verb = "GET",
                            .refusalIsError = true,
                            .replyLabel = "GetUser response: ",
                            .afterRefusal = "yoo4"};
constexpr Endpoint kUpdateUser{.name = "UpdateUser", .verb = "PUT", .refusalIsError = true};
constexpr Endpoint kResetUser{.name = "ResetUser", .verb = "DELETE"};
constexpr Endpoint kUpdateRun{.name = "UpdateRun", .verb = "PUT", .lines = Console, .alwaysNamesAddress = true};
constexpr Endpoint kGetOpponents{
    .name = "GetOpponents", .verb = "GET", .lines = Console, .replyLabel = "GetOpponents response: "};
/// The loading screen waits for this one, and the device's clock can stand in.
constexpr Endpoint kGetServerTime{.name = "GetServerTime", .verb = "GET", .lines = FailuresOnly, .timeoutSeconds = 4};
constexpr Endpoint kGetUserRanks{.name = "GetUserRanks", .verb = "GET"};
constexpr Endpoint kGetLevelRanks{.name = "GetLevelRanks",
                                  .verb = "GET",
                                  .addressLabel = "GetLevelRanksURL: ",
                                  .replyLabel = "GetLevelRanksResponse: ",
                                  .replyOnlyWhenOk = true};

// The call keeps a reference to `endpoint`, so pass one of the constants above and not a
// temporary. Token and password are stored in the call, so a later login does not alter one
// already prepared.
ApiCall Prepare(const API& api, const Endpoint& endpoint, std::vector<std::string> path, std::string body = {}) {
  return {endpoint, std::move(path), std::move(body), api.Token(), api.Password()};
}

/// Reads the reply as a `Record` and yields what `use` makes of it, or none.
template <class Record, class Use = std::identity>
auto Ask(const ApiCall& call, Use use = {}) {
  using Result = std::optional<std::remove_cvref_t<std::invoke_result_t<Use, Record>>>;
  // Shared by the two callbacks, which run after this function may have returned. It stays empty
  // if the first is not run or throws, and the second sets the promise in either case, so the
  // future is always completed.
  const auto result = std::make_shared<Result>();
  Promise<Result> promise;
  call.Send([result, use](const std::string& body) { *result = std::invoke(use, wire::FromJson<Record>(body)); },
            [result, promise] { promise.Set(std::move(*result)); });
  return promise.GetFuture();
}

// The pointer to member serves as `use`: std::invoke applies it to the decoded reply and yields
// the id.
template <class Record>
API::Reply<std::string> AskForId(const ApiCall& call) {
  return Ask<Record>(call, &Record::id);
}

}  // namespace

API::Reply<API::UserObject> API::Login() {
  // Captures the session handle and not `this`, so the callback does not touch the API object when
  // it runs later.
  const auto logIn = [session = session](const wire::LoginResponse& reply) {
    // Checked before Replace, so a refused token leaves the previous login in place and the caller
    // gets none.
    if (!IsHeaderSafe(reply.token)) throw std::runtime_error("The token holds a control character");
    session->Replace({reply.token, reply.user});
    return reply.user;
  };
  return Ask<wire::LoginResponse>(Prepare(*this, kLogin, {"auth", "login"}, wire::ToJson(account)), logIn);
}

API::Reply<std::string> API::Logout() {
  const auto logOut = [session = session](const wire::LogoutResponse& reply) {
    // Runs only after status 200 and a readable reply; a logout that fails keeps the login.
    session->Replace({});
    return reply.id;
  };
  return Ask<wire::LogoutResponse>(Prepare(*this, kLogout, {"auth", "logout"}), logOut);
}

API::Reply<API::UserObject> API::GetUser(const std::string& id) {
  return Ask<UserObject>(Prepare(*this, kGetUser, {"users", id}));
}

// Sends the `data` part alone, without id or username: a name of Ann gives {"name":"Ann"}.
API::Reply<std::string> API::UpdateUser(const std::string& id, const UserObject::Data& data) {
  return AskForId<wire::UpdateUserResponse>(Prepare(*this, kUpdateUser, {"users", id}, wire::ToJson(data)));
}

// The new id is only returned. The session keeps the old one until the caller changes it.
API::Reply<std::string> API::ResetUser(const std::string& id) {
  return AskForId<wire::ResetUserResponse>(Prepare(*this, kResetUser, {"users", id}));
}

API::Reply<std::string> API::UpdateRun(const std::string& userId, const PvpRunObject& run) {
  return AskForId<wire::UpdateRunResponse>(
      Prepare(*this, kUpdateRun, {"runs", userId, std::to_string(PvpRunVersion)}, wire::ToJson(run)));
}

// The power is formatted in its shortest form and without regard to locale, so 1250.5 becomes the
// segment "1250.5"; std::to_string would pad it to six decimals.
API::Reply<API::GetOpponentsResponse> API::GetOpponents(float combatPower) {
  return Ask<GetOpponentsResponse>(
      Prepare(*this, kGetOpponents, {"opponents", std::to_string(PvpRunVersion), fmt::format("{}", combatPower)}));
}

// Does not go through Ask, because its future holds a plain DateTime and has a value even on
// failure. An unreadable date throws before the promise is set, which leaves it to the second
// callback.
Future<DateTime> API::GetServerTime() {
  Promise<DateTime> promise;
  const auto readTime = [promise](const std::string& body) {
    const auto time = DateTime::ParseIso(wire::FromJson<wire::GetServerTimeResponse>(body).time);
    if (!time) throw std::runtime_error("The server's time is not a date");
    promise.Set(*time);
  };
  // A promise keeps its first value, so the device's time counts only after a failure.
  Prepare(*this, kGetServerTime, {"server-time"}).Send(readTime, [promise] { promise.Set(DateTime::Now()); });
  return promise.GetFuture();
}

// An empty list means that the server answered without ranks; none means that the request or its
// decoding failed.
API::Reply<std::vector<API::UserRankObject>> API::GetUserRanks(const std::string& id) {
  return Ask<wire::GetUserRanksResponse>(Prepare(*this, kGetUserRanks, {"ranks", id}),
                                         &wire::GetUserRanksResponse::ranks);
}

// The bounds are passed on as given, with no check of their order or sign.
API::Reply<API::GetLevelRanksResponse> API::GetLevelRanks(const std::string& level, int from, int to) {
  return Ask<GetLevelRanksResponse>(
      Prepare(*this, kGetLevelRanks, {"ranks", level, std::to_string(from), std::to_string(to)}));
}

}  // namespace ember
