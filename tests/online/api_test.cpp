/*
 * Runs the API component against a loopback server and checks both ends: the requests that arrive
 * there, and the values, stored credentials and log lines left on the device. A test sets an
 * answer by method and path prefix, calls the API and waits for the result with Await. Login comes
 * first where a token matters, since later requests carry the one it returned. Calls that must not
 * reach the network are read with Get directly, because their results have to be ready at once.
 */
#include "online/api.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "online/api_logger.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/address.h"
#include "platform/net/http.h"
#include "platform/prefs.h"
#include "support/online_test.h"
#include "support/unanswered_port.h"

namespace ember {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class ApiTest : public OnlineTest {
 protected:
  ApiTest() {
    // The account is derived from the device id, so the id is fixed before the component is made
    // and the credentials in the login body can be compared exactly.
    device.settings.deviceId = "0123456789abcdef";
    Make("API: {}");
    api = API::Instance;
  }

  bool LogInWith(const std::string& token) {
    // The token is pasted into the JSON as it stands, so a caller can pass JSON escapes such as
    // \r\n and have them decoded by the reader.
    server.Answer("POST /auth/login", {R"({"token":")" + token + R"(","user":{"id":"u1","data":{"name":"Ada"}}})"});
    return Await(api->Login()).has_value();
  }

  std::string SavedLog() {
    // Losing the focus is what writes the collected lines to the file, so it has to come before
    // the read.
    api->OnFocus(false);
    return Files::Read(device.DataPath("apilog.txt")).value();
  }

  Ref<API> api;
};

TEST_F(ApiTest, LogsInWithTheDerivedAccountAndThenCarriesOnlyTheLatestToken) {
  Step();
  ASSERT_TRUE(LogInWith("first"));
  const auto login = server.Requests().at(0);
  EXPECT_EQ(login.body, R"({"username":"user_kkWSubED8U+DP6r7Z/SAaR8BmIqkV8AGF2n1jNRzEbw=",)"
                        R"("password":"nvGOvkSiPaLkiqKu9U+x4EU9raip6PQFEioNilVdjQk="})");
  EXPECT_THAT(login.headers, Contains(Pair("Content-Type", "application/json; charset=utf-8")));
  EXPECT_EQ(login.headers.count("Token"), 0);
  EXPECT_FALSE(Prefs::HasKey("api_password"));

  ASSERT_TRUE(LogInWith("second"));
  // Decoded, this token holds a line break, which would end the Token header and begin another.
  // The login fails, and the logout below shows that "second" is still in use.
  EXPECT_FALSE(LogInWith(R"(third\r\nAdmin: 1)"));
  // Making another API must not displace the one that is logged in.
  Make("API: {}");
  EXPECT_EQ(API::Instance->User()->data.name, "Ada");

  server.Answer("GET /auth/logout", {R"({"id":"u1"})"});
  EXPECT_EQ(Await(api->Logout()), "u1");
  const auto headers = server.Requests().back().headers;
  // Exactly one header: the token of the second login replaces the first instead of joining it.
  EXPECT_EQ(headers.count("Token"), 1);
  EXPECT_THAT(headers, Contains(Pair("Token", "second")));
  EXPECT_FALSE(api->User() || api->Token());
}

TEST_F(ApiTest, AnOldPasswordMovesOutOfThePreferences) {
  Prefs::SetString("api_password", "old secret");
  api->Start();
  EXPECT_FALSE(Prefs::HasKey("api_password"));
  // The second start finds nothing in the preferences, so the password has to come from where the
  // first start put it.
  api->Start();
  EXPECT_EQ(api->Password(), "old secret");
}

TEST_F(ApiTest, ARunGoesUpInItsWireFormAndComesBackAsAnOpponent) {
  API::PvpRunObject run("guid", {"a", "a"}, 50);
  run.runtime = 1.5f;
  run.data.runtimeEvents.emplace_back(0.25f, API::EventID::ChangeShip, 3);
  server.Answer("PUT /runs/u1/4", {R"({"id":"r9"})"});
  EXPECT_EQ(Await(api->UpdateRun("u1", run)), "r9");
  const std::string sent = server.Requests().at(0).body;
  // The 4 in the path is the version in the body. An event travels as its number, 300, and its
  // value as text, "3", though it was given as an integer.
  EXPECT_EQ(sent, R"({"version":4,"id":"","userId":"","runtime":1.5,"combatPower":50.0,"wave":0,"data":{"guid":"guid",)"
                  R"("victory":false,"waves":["a","a"],)"
                  R"("runtimeEvents":[{"timeStamp":0.25,"eventID":300,"eventValue":"3"}]}})");
  // Empty lists are written as [] and not left out.
  EXPECT_THAT(wire::ToJson(API::PvpRunObject()), HasSubstr(R"("waves":[],"runtimeEvents":[])"));

  // Valid JSON with unusable values: numbers too large for their fields, wrong types, a null event
  // and an unknown field nested 100,000 deep. A reader that recursed once per level could run out
  // of stack.
  const std::string absurd = R"({"wave":1e30,"runtime":1e300,"id":7,"data":{"waves":3,"runtimeEvents":[null]},"x":)" +
                             std::string(100'000, '[') + std::string(100'000, ']') + "}";
  server.Answer("GET /opponents/4/50", {R"({"runs":[)" + sent + "," + absurd + "]}"});
  const auto runs = Await(api->GetOpponents(50)).value().runs;
  ASSERT_EQ(runs.size(), 2);
  // Writing the received run again gives the same text, so nothing is lost on the way in or out.
  EXPECT_EQ(wire::ToJson(runs[0]), sent);
  EXPECT_EQ(runs[0].data.runtimeEvents[0].IntValue(), 3);
  // 1e30 does not fit an integer, nor 1e300 a float, so both fields stay at 0, and the bad run
  // does not spoil the good one beside it.
  EXPECT_EQ(runs[1].wave, 0);
  EXPECT_EQ(runs[1].runtime, 0);
  EXPECT_FALSE(runs[1].data.runtimeEvents.at(0).IntValue());
}

TEST_F(ApiTest, EveryOtherReplyIsAFailureWithItsLine) {
  const std::string address = server.Url() + "/users/u1";
  // Only status 200 with a JSON object succeeds. A 201 fails even with a good body, and its line
  // ends after the address because there is no error text. A body that is no object gives a line
  // without the address, whatever the status.
  const std::pair<LoopbackServer::Reply, std::string> cases[] = {
      {{R"({"error":"banned"})", 401}, address + ": banned"},
      {{R"({"id":"u1"})", 201}, address + ": "},
      {{"<html>", 500}, "] The reply is not a JSON object"},
      {{"[1]", 200}, "] The reply is not a JSON object"},
  };
  for (const auto& [reply, line] : cases) {
    server.Answer("GET /users/", reply);
    EXPECT_FALSE(Await(api->GetUser("u1")));
    EXPECT_THAT(SavedLog(), EndsWith(line + "\n"));
  }
  server.Answer("POST /auth/login", {"<html>", 500});
  EXPECT_FALSE(Await(api->Login()));
  // A failed login, unlike GetUser above, names its address before this message.
  EXPECT_THAT(SavedLog(), EndsWith("/auth/login: The reply is not a JSON object\n"));
}

TEST_F(ApiTest, AnIdStaysOnePathSegmentOrIsNotSent) {
  // An empty id would leave a gap in the path, and "." and ".." are path steps that URL handling
  // may resolve away, even when percent-encoded. Other ids are encoded, so "../a b?" stays one
  // segment.
  for (const char* id : {"", ".", ".."}) EXPECT_FALSE(api->ResetUser(id).Get());
  EXPECT_TRUE(server.Requests().empty());
  server.Answer("GET /ranks/", {R"({"total":9,"ranks":[{"user_id":"u2","rank":1}]})"});
  EXPECT_EQ(Await(api->GetLevelRanks("../a b?", 1, 5)).value().ranks.at(0).user_id, "u2");
  EXPECT_EQ(server.Requests().at(0).path, "/ranks/..%2Fa%20b%3F/1/5");
}

TEST_F(ApiTest, APasswordSealedByAnEarlierVersionStillLogsIn) {
  // The sealed text holds the key and the value as two quoted strings. It is written before the
  // first frame so that the component finds it when it starts.
  Files::Replace(device.DataPath("credentials.dat"), Seal(device.Id(), R"("api_password" "kept")"));
  Step();
  ASSERT_TRUE(LogInWith("token"));
  EXPECT_THAT(server.Requests().at(0).body, HasSubstr(R"("password":"kept")"));
}

TEST_F(ApiTest, NoSpellingOfASecretReachesALogWhenTheServerEchoesIt) {
  using Spelling = std::string (*)(const std::string&);
  // The same text unchanged, percent-encoded, with each byte as lower-case %xx, with \/ for each
  // slash, and with spaces for plus signs.
  const Spelling spellings[] = {
      [](const std::string& text) { return text; },
      [](const std::string& text) { return PercentEncode(text); },
      [](const std::string& text) {
        std::string encoded;
        for (const unsigned char c : text) encoded += fmt::format("%{:02x}", c);
        return encoded;
      },
      [](const std::string& text) {
        std::string escaped;
        for (const char c : text) escaped += c == '/' ? std::string("\\/") : std::string(1, c);
        return escaped;
      },
      // A server that form-decodes what it echoes reads each '+' as a space.
      [](const std::string& text) {
        std::string decoded = text;
        std::ranges::replace(decoded, '+', ' ');
        return decoded;
      },
  };
  // Password and token both contain / + and =, the characters that the spellings write
  // differently.
  Prefs::SetString("api_password", "pass/word+=");
  Step();
  ASSERT_TRUE(LogInWith("tok/en+="));
  // The response of GetUser reaches the console only as debug output, so that is switched on here
  // and put back after the capture.
  const bool wasOn = std::exchange(Log::debugEnabled, true);
  testing::internal::CaptureStderr();
  for (const Spelling spell : spellings) {
    // The body holds the password, and the Token header the token of the earlier login. Without
    // that login there would be no header to find.
    server.Handle("POST /auth/login", [spell](const LoopbackServer::Request& request) {
      const std::string echo = spell(request.body + " " + request.headers.find("Token")->second);
      return LoopbackServer::Reply{nlohmann::json{{"error", "echo " + echo}}.dump(), 403};
    });
    server.Handle("GET /users/", [spell](const LoopbackServer::Request& request) {
      // The echo is put into the JSON without further escaping, so that \/ arrives as a spelling
      // of its own.
      return LoopbackServer::Reply{R"({"id":"u1","echo":")" + spell(request.headers.find("Token")->second) + "\"}"};
    });
    EXPECT_FALSE(Await(api->Login()));
    EXPECT_TRUE(Await(api->GetUser("u1")));
  }
  const std::string console = testing::internal::GetCapturedStderr();
  Log::debugEnabled = wasOn;
  const std::string log = SavedLog();
  // The echoes must have reached both logs. Otherwise the checks for absent secrets below would
  // pass on empty text.
  EXPECT_THAT(log, HasSubstr("/auth/login: echo {"));
  EXPECT_THAT(console, testing::AllOf(HasSubstr("/auth/login: echo {"), HasSubstr(R"(GetUser response: {"id":"u1")")));
  for (const std::string& secret : {api->Password(), api->Token().value()}) {
    for (const Spelling spell : spellings) {
      EXPECT_THAT(log, Not(HasSubstr(spell(secret)))) << spell(secret);
      EXPECT_THAT(console, Not(HasSubstr(spell(secret)))) << spell(secret);
    }
  }
}

TEST_F(ApiTest, GameServerRequestsSetNoConnectionLimitOfTheirOwn) {
  const UnansweredPort port;
  device.settings.gameServer = port.Url();
  const auto start = std::chrono::steady_clock::now();
  const auto user = api->GetUser("u1");
  const auto serverTime = api->GetServerTime();
  // A plain request to the same silent port serves as the measure: it gives up within the 3.6 of
  // the wait below, while the two game server requests are still open.
  const auto probe = device.Http().Get(port.Url());
  device.AwaitRequests(3.6);
  EXPECT_TRUE(probe.Ready());
  EXPECT_FALSE(serverTime.Ready());
  while (!serverTime.Ready() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The time request ends by itself after four seconds or more and falls back to the device clock,
  // while the user request goes on waiting.
  EXPECT_EQ(serverTime.Get(), DateTime::Now());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  EXPECT_FALSE(user.Ready());
}

TEST_F(ApiTest, TheDeviceClockServesWhenTheServerGivesNoTime) {
  server.Answer("GET /server-time", {R"({"time":"2031-05-06T07:08:09Z"})"});
  EXPECT_EQ(Await(api->GetServerTime()), DateTime(2031, 5, 6, 7, 8, 9));
  server.Answer("GET /server-time", {R"({"time":"noon"})"});
  EXPECT_EQ(Await(api->GetServerTime()), DateTime::Now());

  const std::string logBefore = SavedLog();
  device.settings.gameServer.clear();
  // Without a server address the results are ready at once, and no line is logged.
  EXPECT_EQ(api->GetServerTime().Get(), DateTime::Now());
  EXPECT_FALSE(api->Login().Get());
  EXPECT_EQ(SavedLog(), logBefore);
}

TEST_F(ApiTest, TheRequestLogRollsOnAndKeepsUnsavedLinesOverAFocusGain) {
  std::string full;
  for (int line = 1; line <= 1000; ++line) full += std::to_string(line) + "\n";
  Files::Replace(device.DataPath("apilog.txt"), full);
  device.AdvanceClock(DateTime(2024, 3, 3, 9, 5, 7) - DateTime::Now());
  APILogger::Log("saved");
  api->OnFocus(false);
  APILogger::Log("in the background");
  api->OnFocus(true);
  // The log holds 1000 lines, so two new ones push out "1\n2\n", which are the four characters cut
  // off here. The second line was not yet saved when the focus came back, and it must survive
  // that.
  EXPECT_EQ(SavedLog(), full.substr(4) + "[2024:3:3-9:5:7] saved\n[2024:3:3-9:5:7] in the background\n");
}

}  // namespace
}  // namespace ember
