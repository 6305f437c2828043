/*
 * Plays online matches against a loopback server that gives canned replies and keeps the requests
 * it receives. UseDevice sets up an identity and points the settings at the server, and Offer
 * fixes the recorded runs that are handed out as opponents. Both must come before the arena is
 * chosen, because the request for opponents goes out with that tap. The tests then compare the
 * rival in the match with the offered run, or the uploaded bodies with what was played.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "online/api.h"
#include "online/pvp/opponents/pvp_ai_player.h"
#include "online/pvp/opponents/pvp_ghost_player.h"
#include "online/pvp/pvp_contorller.h"
#include "platform/device.h"
#include "support/loopback_server.h"
#include "support/match_journey.h"

namespace ember {
namespace {

using nlohmann::json;

// Delay in seconds for a reply that must not arrive within the waits of a test.
constexpr double kNever = 600;

class OnlineVersusJourney : public MatchJourney {
 protected:
  /// A new device, with a save and an account of its own.
  void UseDevice(const std::string& id, bool aiOpponent) {
    // The id given out at login returns in later paths such as PUT /runs/first, which lets a test
    // tell the requests of two devices apart.
    server.Answer("POST /auth/login", {json{{"token", "token"}, {"user", {{"id", id}}}}.dump()});
    server.Answer("PUT /", {json{{"id", id}}.dump()});
    options.dataFolder = folder / id;
    UseSettings(fmt::format("gameServer: {}\ncaFile: {}\ndeviceId: {}\naiOpponent: {}\n", server.Url(),
                            server.CertificateFile(), id, aiOpponent));
  }

  void Offer(const json& runs) { server.Answer("GET /opponents/", {json{{"runs", runs}}.dump()}); }

  static json Event(double time, int kind, const std::string& value) {
    return {{"timeStamp", time}, {"eventID", kind}, {"eventValue", value}};
  }
  static json RunOf(const json& events) { return {{"userId", "owner"}, {"data", {{"runtimeEvents", events}}}}; }

  template <class Kind>
  static bool RivalIs() {
    // Casting the pointer yields null for another kind of rival, where casting the reference would
    // throw.
    return dynamic_cast<Kind*>(&Rival()) != nullptr;
  }

  LoopbackServer server;
};

TEST_F(OnlineVersusJourney, OneDevicesRunBecomesAnothersOpponent) {
  UseDevice("first", true);
  EnterMatch("Grace");
  EXPECT_THAT(server.Requests("GET /opponents/"), testing::IsEmpty());
  game->SetPilot(true, true);
  // The pilot flies until the second wave, index 1, and is then switched off so that the ship can
  // lose its lives.
  ASSERT_TRUE(game->RunUntil([] { return Director().ActiveWaveIndex == 1; }, 60));
  const float secondWaveAt = Director().GameTime;
  game->SetPilot(false);
  LoseAllLives();
  const float fellAt = Director().GameTime;
  // Only a defeat is uploaded, and a fallen leader could still win.
  GameManagerBehavior::Instance->ForcePvpGameOver();
  ASSERT_TRUE(game->RunUntil([this] { return !server.Requests("PUT /runs/first").empty(); }, 60));

  // The upload names its owner in the path, so the test puts the id into the run itself. The
  // second device uses it to look up the name under GET /users/first.
  json run = json::parse(server.Requests("PUT /runs/first").at(0).body);
  run["userId"] = "first";
  Offer(json::array({run}));
  server.Answer("GET /users/first", {json{{"data", json::parse(server.Requests("PUT /users/").at(0).body)}}.dump()});

  UseDevice("second", false);
  EnterMatch();
  // The second player must outlive the ghost, or the match could end before the recorded fall is
  // replayed.
  Ship().ShieldLifeProtection(600);
  ASSERT_TRUE(RivalIs<PvpGhostPlayer>());
  EXPECT_TRUE(Driver::Shows("Grace"));
  game->RunUntil([] { return Rival().CurrentWaveIndex() == 1; }, 60);
  // The ghost replays by match time, so both clocks must agree to a tenth of a second.
  EXPECT_NEAR(Director().GameTime, secondWaveAt, 0.1);
  game->RunUntil([] { return Rival().IsDead(); }, 60);
  EXPECT_NEAR(Director().GameTime, fellAt, 0.1);
  FlyToVictory();
  EXPECT_THAT(server.Requests("PUT /runs/second"), testing::IsEmpty());
}

TEST_F(OnlineVersusJourney, ANewPlayersFirstNameReachesTheServer) {
  UseDevice("device", true);
  game->Start();
  game->Run(2);
  Tap("CONFIRM");
  game->Run(1);
  const auto uploads = server.Requests("PUT /users/device");
  ASSERT_FALSE(uploads.empty());
  EXPECT_EQ(json::parse(uploads.back().body)["name"], Prefs::GetString("UserName"));
}

TEST_F(OnlineVersusJourney, FinishingFirstUploadsTheRunOnce) {
  UseDevice("device", true);
  EnterMatch();
  // Seven waves have the indices 0 to 6, so setting 7 puts the player past the last one without
  // flying. The upload then reports wave 7 and lists seven waves.
  Director().ActiveWaveIndex = Director().WaveCount();
  AwaitText("VICTORY");
  const auto uploads = server.Requests("PUT /runs/device");
  ASSERT_EQ(uploads.size(), 1);
  const json run = json::parse(uploads[0].body);
  EXPECT_EQ(run["wave"], 7);
  EXPECT_EQ(run["data"]["victory"], true);
  EXPECT_EQ(run["data"]["waves"].size(), 7);
}

TEST_F(OnlineVersusJourney, AServerWithoutUsableRunsLeavesTheComputer) {
  const std::string runs = json{{"runs", {RunOf(json::array())}}}.dump();
  // The same well-formed body is sent with status 401, with status 201 and with a delay, so each
  // of these is tested alone. Even 201, a success code, does not count as usable. The other two
  // are text that is not JSON and an empty list.
  const LoopbackServer::Reply replies[] = {
      {runs, 401}, {runs, 201}, {"<html>\xff"}, {R"({"runs":[]})"}, {runs, 200, kNever}};
  UseDevice("device", false);
  OpenVersus();
  for (const LoopbackServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.status);
    server.Answer("GET /opponents/", reply);
    Tap("skirmish");
    if (reply.delaySeconds > 0) AwaitText("Waiting for server");
    AwaitText("OPPONENT FOUND", kLongestLobby);
    EXPECT_THAT(*pvpContorller::ghosts, testing::IsEmpty());
    // The last round stays in the lobby, so the match after the loop grows out of the reply that
    // never came.
    if (reply.delaySeconds > 0) break;
    PressBack();
    Tap("VERSUS");
  }
  EXPECT_EQ(server.Requests("GET /opponents/").size(), std::size(replies));
  AwaitMatch();
  EXPECT_TRUE(RivalIs<PvpAiPlayer>());
}

TEST_F(OnlineVersusJourney, ASlowReplyIsIgnoredOnceThePlayerHasLeft) {
  server.Answer("GET /opponents/", {json{{"runs", {RunOf(json::array())}}}.dump(), 200, 2.5});
  UseDevice("device", false);
  OpenVersus();
  Tap("skirmish");
  PressBack();
  // This request starts later and has the same delay of 2.5 s, so once it is ready the abandoned
  // one has had its time as well.
  const auto later = API::Instance->GetOpponents(0);
  while (!later.Ready()) game->Step();
  EXPECT_FALSE(game->RunUntilScene("MultiPlayer", kLongestLobby));
  EXPECT_THAT(*pvpContorller::ghosts, testing::IsEmpty());
}

TEST_F(OnlineVersusJourney, AnAbsurdRunIsTamed) {
  // Only a ship change reads its value; a time stamp in the past is due at once.
  json events = {Event(0, 100, "0"),  Event(0, 300, "4"),   Event(0, 300, "10"),
                 Event(0, 300, "-1"), Event(0, 300, "1e9"), Event(0, 300, "x"),
                 Event(-5, 200, "1"), Event(0, 200, "99"),  Event(0, 777, "1")};
  for (int i = 0; i < 500; ++i) events.push_back(Event(3, 100, "1"));
  events.push_back(Event(1e30, 200, "1"));
  // Twenty copies, to show below that a long list does not cause one profile request per run.
  Offer(std::vector(20, RunOf(events)));
  server.Answer("GET /users/owner", {json{{"data", {{"name", "<b>\nő" + std::string(5000, 'W')}}}}.dump()});
  UseDevice("device", false);
  EnterMatch();
  game->Run(1);
  // The line break is dropped and the tag stays as plain characters. The cut comes at 14
  // characters, not bytes: four for "<b>ő" and ten for the W's.
  EXPECT_EQ(Rival().name(), "<b>őWWWWWWWWWW");
  // Of the ship values 4, 10, -1, 1e9 and x, all due at once, only 4 takes effect.
  EXPECT_EQ(Rival().CurrentShipIndex(), 4);
  // The events of kind 200 at -5 and 0 are due and take two of three lives; the one at 1e30 never
  // comes due.
  EXPECT_EQ(Rival().LivesLeft(), 1);
  EXPECT_EQ(server.Requests("GET /users/owner").size(), 5);
  game->Run(2);
  // The 500 events at 3 s would carry the index far past the end. It stops at the last wave, and
  // being there does not count as finishing.
  EXPECT_EQ(Rival().CurrentWaveIndex(), Director().WaveCount() - 1);
  EXPECT_FALSE(Rival().IsFinished() || Rival().IsDead());
}

TEST_F(OnlineVersusJourney, ARunWithoutAnOwnerGetsANameAndFinishesWithTheLocalLastWave) {
  json events;
  // The recording has twelve waves and the match seven, so the rival must finish at index 7
  // instead of playing on.
  for (int wave = 0; wave < 12; ++wave) {
    events.push_back(Event(1, 100, std::to_string(wave)));
    events.push_back(Event(1, 101, std::to_string(wave)));
  }
  Offer(json::array({RunOf(events)}));
  UseDevice("device", false);
  EnterMatch();
  ASSERT_TRUE(RivalIs<PvpGhostPlayer>());
  EXPECT_THAT(Rival().name(), testing::MatchesRegex("[A-Za-z]+[0-9]{6}"));
  AwaitText("DEFEAT");
  EXPECT_TRUE(Rival().IsFinished());
  EXPECT_EQ(Rival().CurrentWaveIndex(), 7);
}

TEST_F(OnlineVersusJourney, AFallenLeaderWinsWhenTheDeathTimeIsOver) {
  Offer(json::array({RunOf(json::array())}));
  UseDevice("device", false);
  EnterMatch();
  LoseAllLives();
  // The rival's run has no events, so it neither advances nor falls. The fallen player stays in
  // the match for more than 44 s and wins when the countdown ends.
  EXPECT_FALSE(game->RunUntil(GameManagerBehavior::IsGameOver, 44));
  EXPECT_TRUE(Find("countdown/seconds"));
  AwaitText("VICTORY");
}

}  // namespace
}  // namespace ember
