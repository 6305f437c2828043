#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"
#include "online/api_records.h"
#include "platform/date_time.h"
#include "platform/future.h"

namespace ember {

class ApiSession;

/// The one client of the game server, and the keeper of the device account. It outlives scenes; a later copy removes
/// itself, so reach it through `Instance`. A request never blocks or throws, and yields none when it fails, which it
/// does at once and quietly while no `gameServer` is set.
class API : public Component {
 public:
  using UserObject = wire::UserObject;
  using EventID = wire::EventID;
  using EventObject = wire::EventObject;
  using PvpRunObject = wire::PvpRunObject;
  using GetOpponentsResponse = wire::GetOpponentsResponse;
  using UserRankObject = wire::UserRankObject;
  using GetLevelRanksResponse = wire::GetLevelRanksResponse;
  template <class T>
  using Reply = Future<std::optional<T>>;

  static constexpr int PvpRunVersion = wire::kPvpRunVersion;

  static void Describe(Schema<API>& schema);
  void OnCreate() override;
  void OnStart() override { Start(); }
  void OnFocus(bool focused) override;
  void OnQuit() override;

  /// Creates the device account, or loads it again.
  void Start();
  const std::string& Username() const { return account.username; }
  const std::string& Password() const { return account.password; }

  /// Of the last successful login.
  std::optional<std::string> Token() const;
  std::optional<UserObject> User() const;
  /// False when nobody is logged in.
  bool SetUserId(const std::string& id);

  Reply<UserObject> Login();
  Reply<std::string> Logout();
  Reply<UserObject> GetUser(const std::string& id);
  /// These three yield the id that the server answers with.
  Reply<std::string> UpdateUser(const std::string& id, const UserObject::Data& data);
  Reply<std::string> ResetUser(const std::string& id);
  Reply<std::string> UpdateRun(const std::string& userId, const PvpRunObject& run);
  Reply<GetOpponentsResponse> GetOpponents(float combatPower);
  /// Yields the device's local time when it fails.
  Future<DateTime> GetServerTime();
  Reply<std::vector<UserRankObject>> GetUserRanks(const std::string& id);
  Reply<GetLevelRanksResponse> GetLevelRanks(const std::string& level, int from, int to);

  static inline Single<API> Instance;
  static inline PerRun<bool> IsInitialized{false};

  /// Computer opponents rather than recorded ones; the setting of that name.
  bool aiOpponent = true;

 private:
  void InitializeUser(const std::string& selectedName);
  void OnUserInitialized();

  wire::LoginRequest account;
  std::shared_ptr<ApiSession> session;
};

}  // namespace ember
