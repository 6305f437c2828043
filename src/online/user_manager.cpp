/*
 * Logs the device account in against the server and, once a user is present, uploads the display
 * name. Start, a gain of focus and a return to the main menu can each lead to a login coroutine; a
 * failed one arms a single delayed retry, which logs in again. The login and upload flags are
 * raised before the request is awaited and lowered after it, so whatever runs meanwhile can see
 * that one is under way.
 */
#include "online/user_manager.h"

#include <strings.h>

#include "engine/core.h"
#include "engine/scene/event.h"
#include "hangar/profile/user_name.h"

namespace ember {
namespace {

constexpr float kRetrySeconds = 3;
constexpr int kLongestName = 14;

bool InMainMenu() { return strcasecmp(Scenes::Name().c_str(), "Main") == 0; }

/// The server counts a name's length in 16-bit units. No character is cut in half.
std::string DisplayName() {
  std::string name = UserName::Name;
  int units = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    const bool continuation = (byte & 0xc0) == 0x80;
    // A character is counted at its first byte, and a four-byte UTF-8 sequence (0xf0 and up) takes
    // a surrogate pair, so two units. Thirteen ASCII letters and an emoji make 15 units, and the
    // name is cut to 13 bytes, before the emoji. The shorter size also ends the loop.
    if (!continuation) units += byte >= 0xf0 ? 2 : 1;
    if (units > kLongestName) name.resize(i);
  }
  return name;
}

const char* ReasonNotToUpload() {
  if (!API::Instance) return "UpdateUser failed: Server API instance is null!";
  if (!API::IsInitialized) return "UpdateUser failed: Server API is not initialized!";
  if (UserManager::LoginInProgress()) return "UpdateUser failed: Login is in progress!";
  return UserManager::IsLoggedIn() ? nullptr : "User data download failed!";
}

}  // namespace

REGISTER_COMPONENT(UserManager);

void UserManager::Describe(Schema<UserManager>& schema) {
  schema.Action("Login", &UserManager::Login).Action("UpdateUser", &UserManager::UpdateUser);
}

void UserManager::OnStart() {
  if (!Instance.Keep(*this)) return Destroy(object());
  Scenes::Loaded().Subscribe(*this, [this] {
    if (InMainMenu()) Run(LoginOnEnteringMenu());
  });
  if (!loginInProgress && (LoginAllowed || !IsLoggedIn())) Run(LoginNextFrame());
}

void UserManager::OnFocus(bool focused) {
  LoginAllowed = true;
  if (focused && Instance == this && InMainMenu() && !loginInProgress) Login();
}

void UserManager::ChangeID(const std::string& id) {
  if (!API::Instance || !API::Instance->SetUserId(id)) Log::Error("Can't change user id because user is null");
}

Routine UserManager::LoginSequence() {
  if (!API::Instance || !API::IsInitialized) co_return RetryLater();
  EMBER_LOG_DEBUG("User login in progress");
  loginInProgress = true;
  const auto login = API::Instance->Login();
  if (const auto user = co_await login; user) {
    if (resetUserInProgress) co_await ResetAccount(user->id);
    EMBER_LOG_DEBUG("User is logged in");
  }
  // Lowered before the upload starts, because ReasonNotToUpload turns it down while a login is in
  // progress.
  loginInProgress = false;
  IsLoggedIn() ? UpdateUser() : RetryLater();
}

Routine UserManager::ResetAccount(std::string id) {
  const auto reset = API::Instance->ResetUser(id);
  const auto newId = co_await reset;
  // The reset flag stays up here, so the next successful login tries the reset again.
  if (!newId) co_return Log::Error("Reset user failed!");
  EMBER_LOG_DEBUG("Reset user successful!");
  resetUserInProgress = false;
  ChangeID(*newId);
}

Routine UserManager::UploadName() {
  if (updateUserInProgress) co_return;
  if (const char* reason = ReasonNotToUpload()) co_return Log::Error("{}", reason);
  updateUserInProgress = true;
  const auto upload = API::Instance->UpdateUser(User()->id, {DisplayName()});
  const auto id = co_await upload;
  if (id) ChangeID(*id);
  updateUserInProgress = false;
}

Routine UserManager::LoginNextFrame() {
  co_await NextFrame();
  // The focus gain at launch may have begun one meanwhile.
  if (!loginInProgress) Login();
}

Routine UserManager::LoginOnEnteringMenu() {
  co_await NextFrame();
  if (!IsLoggedIn() && !loginInProgress && LoginAllowed) Login();
}

// One wait serves all failed logins, or each visit to the menu would add its own endless round of requests.
void UserManager::RetryLater() {
  if (!std::exchange(retryPending, true)) Run(WaitAndLogin());
}

Routine UserManager::WaitAndLogin() {
  co_await RealSeconds(kRetrySeconds);
  // Cleared before the login, so that its failure can arm the next wait.
  retryPending = false;
  Login();
}

}  // namespace ember
