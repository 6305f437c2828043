/*
 * Runs the login flow against a scripted server and judges it by the requests that arrive. The
 * fixture turns scene changes and focus into events and settles after each one, so a test counts
 * requests only once the game has reacted to them.
 */
#include "online/user_manager.h"

#include "app/game.h"
#include "hangar/profile/user_name.h"
#include "support/online_test.h"

namespace ember {
namespace {

constexpr const char* kMenu = "children: {online: {base: services/online}}";

class UserManagerTest : public OnlineTest {
 protected:
  void EnterMenu() {
    LoadScene(kMenu, "Main");
    Settle();
  }
  void EnterBattle() {
    LoadScene("children: {}", "Battle");
    Settle();
  }
  void RegainFocus() {
    game->SetFocus(false);
    game->SetFocus(true);
    Settle();
  }
  void AcceptLogins() { server.Answer("POST /auth/login", {R"({"token":"token","user":{"id":"u1"}})"}); }
  size_t Logins() const { return server.Requests("POST /auth/login").size(); }
};

TEST_F(UserManagerTest, LogsInOnceAndUploadsTheNameCutToLength) {
  AcceptLogins();
  server.Answer("PUT /users/u1", {R"({"id":"u2"})"});
  // Of these 16 code points 13 are uploaded: the cut falls after the 7 and leaves the two-byte
  // letters and the four-byte emoji whole.
  UserName::Name = "Győző🚀1234567890";
  Content::AddFile("scenes/Main", kMenu);
  game->Launch();
  Settle();
  EXPECT_EQ(server.Requests("PUT").at(0).body, R"({"name":"Győző🚀1234567"})");
  EXPECT_EQ(UserManager::User().value().id, "u2");

  EnterBattle();
  RegainFocus();
  EnterMenu();
  EXPECT_EQ(Logins(), 1);

  // With the upload refused, the user stays the one from the login answer, u1.
  server.Answer("PUT /users/u1", {"{}", 400});
  RegainFocus();
  EXPECT_EQ(Logins(), 2);
  EXPECT_EQ(server.Requests("PUT").size(), 2);
  EXPECT_EQ(UserManager::User().value().id, "u1");
}

TEST_F(UserManagerTest, RetriesEveryThreeSecondsHoweverOftenTheMenuIsEntered) {
  EnterMenu();
  EnterBattle();
  EnterMenu();
  EXPECT_EQ(Logins(), 2);
  // Seven seconds at 60 frames each hold two retries, at about 3 and 6 seconds: 2 + 2 = 4.
  Settle(7 * 60);
  EXPECT_EQ(Logins(), 4);

  AcceptLogins();
  Settle(7 * 60);
  EXPECT_TRUE(UserManager::IsLoggedIn());
  EXPECT_EQ(Logins(), 5);
}

TEST_F(UserManagerTest, AResetIsTriedAtEachLoginUntilItSucceeds) {
  AcceptLogins();
  UserManager::ResetUser();
  EnterMenu();
  EXPECT_TRUE(UserManager::ResetUserInProgress());

  // The first DELETE had no answer prepared, so the reset stayed pending until this login.
  server.Answer("DELETE /users/u1", {R"({"id":"fresh"})"});
  RegainFocus();
  EXPECT_FALSE(UserManager::ResetUserInProgress());
  EXPECT_EQ(server.Requests("PUT").back().path, "/users/fresh");
}

}  // namespace
}  // namespace ember
