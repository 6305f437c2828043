#include "online/api.h"

#include "engine/core.h"
#include "online/api_logger.h"
#include "online/api_session.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/storage/credential_store.h"

namespace ember {
namespace {

constexpr const char* kUsernameKey = "api_username";
constexpr const char* kPasswordKey = "api_password";
constexpr size_t kIdCharactersInName = 8;

std::string GenerateUsername() {
  return "user_" + Base64(Sha256(Device::Current().Id().substr(0, kIdCharactersInName)));
}

std::string GeneratePassword(const std::string& userName) {
  Device& device = Device::Current();
  return Base64(Sha256(userName + device.settings.passwordSeparator + device.Id()));
}

/// Earlier versions kept the password among the preferences. It leaves them only once it is safe in its new place.
void MoveOldPassword(CredentialStore& credentials) {
  if (!Prefs::HasKey(kPasswordKey)) return;
  const std::string password = Prefs::GetString(kPasswordKey);
  if (!password.empty() && !credentials.Set(kPasswordKey, password)) return;
  Prefs::DeleteKey(kPasswordKey);
  Prefs::Save();
}

}  // namespace

REGISTER_COMPONENT(API);

void API::Describe(Schema<API>& schema) { schema.Action("Start", &API::Start); }

void API::OnCreate() {
  session = std::make_shared<ApiSession>();
  if (!Instance.Keep(*this)) return DestroyImmediate(object());
  aiOpponent = Device::Current().settings.aiOpponent;
}

void API::OnFocus(bool focused) { focused ? APILogger::Load() : APILogger::Save(); }

// A window can be closed without ever losing the focus.
void API::OnQuit() {
  if (!Device::Current().settings.gameServer.empty()) APILogger::Save();
}

// It runs in one go on the main thread, so nobody sees the account half loaded.
void API::Start() {
  if (Prefs::GetString(kUsernameKey).empty()) {
    Prefs::SetString(kUsernameKey, GenerateUsername());
    Prefs::Save();
  }
  InitializeUser(Prefs::GetString(kUsernameKey));
}

void API::InitializeUser(const std::string& selectedName) {
  CredentialStore& credentials = Device::Current().Credentials();
  MoveOldPassword(credentials);
  if (!credentials.Get(kPasswordKey)) credentials.Set(kPasswordKey, GeneratePassword(selectedName));
  account = {.username = selectedName, .password = credentials.Get(kPasswordKey).value()};
  OnUserInitialized();
}

void API::OnUserInitialized() {
  IsInitialized = true;
  EMBER_LOG_DEBUG("API: User initialized");
}

std::optional<std::string> API::Token() const { return session->Current().token; }
std::optional<API::UserObject> API::User() const { return session->Current().user; }
bool API::SetUserId(const std::string& id) { return session->SetUserId(id); }

}  // namespace ember
