#pragma once

#include "engine/scene/single.h"
#include "online/api.h"

namespace ember {

/// Keeps the device account logged in, and uploads the player's display name after each login.
class UserManager : public Component {
 public:
  static void Describe(Schema<UserManager>& schema);
  void OnStart() override;
  void OnFocus(bool focused) override;

  void Login() { Run(LoginSequence()); }
  void UpdateUser() { Run(UploadName()); }
  void ChangeID(const std::string& id);
  /// Has the next login reset the account.
  static void ResetUser() { resetUserInProgress = true; }

  static std::optional<API::UserObject> User() { return API::Instance ? API::Instance->User() : std::nullopt; }
  static bool IsLoggedIn() { return User().has_value(); }
  static bool UserExists() { return IsLoggedIn(); }
  static bool LoginInProgress() { return loginInProgress; }
  static bool ResetUserInProgress() { return resetUserInProgress; }
  bool UpdateUserInProgress() const { return updateUserInProgress; }

  static inline Single<UserManager> Instance;
  /// While false, entering the main menu does not log in.
  static inline PerRun<bool> LoginAllowed{true};

 private:
  Routine LoginSequence();
  Routine ResetAccount(std::string id);
  Routine UploadName();
  Routine LoginNextFrame();
  Routine LoginOnEnteringMenu();
  Routine WaitAndLogin();
  void RetryLater();

  static inline PerRun<bool> loginInProgress{false};
  static inline PerRun<bool> resetUserInProgress{false};
  bool updateUserInProgress = false;
  bool retryPending = false;
};

}  // namespace ember
