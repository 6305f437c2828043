#pragma once

#include <optional>
#include <string>
#include <vector>

// The game server's records. Their members are named as on the wire.

namespace ember::wire {

inline constexpr int kPvpRunVersion = 4;

struct UserObject {
  struct Data {
    /// Its JSON.
    std::string ToString() const;

    std::string name;
  };

  /// Its JSON.
  std::string ToString() const;

  std::string id;
  std::string username;
  Data data;
};

enum class EventID { None = -1, StartWave = 100, FinishWave = 101, LoseLife = 200, ChangeShip = 300 };

/// Something that happened in a recorded run, at `timeStamp` seconds on the match clock.
struct EventObject {
  EventObject() = default;
  EventObject(float timeStamp, EventID eventID, std::string eventValue);
  EventObject(float timeStamp, EventID eventID, int eventValue);
  EventObject(float timeStamp, EventID eventID, float eventValue);

  const std::string& StringValue() const { return eventValue; }
  /// None when the text is no such number, which another player's run may well hold.
  std::optional<int> IntValue() const;
  std::optional<float> FloatValue() const;

  float timeStamp = 0;
  EventID eventID = EventID::None;
  std::string eventValue;
};

/// One player's one-to-one run, as it travels through the server to be replayed as somebody's opponent.
struct PvpRunObject {
  struct Data {
    std::string guid;
    bool victory = false;
    std::vector<std::string> waves;
    std::vector<EventObject> runtimeEvents;
  };

  PvpRunObject() = default;
  /// `waves` are the names of the match's wave objects, in the order of play.
  PvpRunObject(std::vector<std::string> waves, float combatPower);
  PvpRunObject(std::string guid, std::vector<std::string> waves, float combatPower);

  int version = 0;
  std::string id;
  std::string userId;
  float runtime = 0;
  float combatPower = 0;
  int wave = 0;
  Data data;
};

struct LoginRequest {
  std::string username;
  std::string password;
};

struct LoginResponse {
  std::string token;
  UserObject user;
  std::vector<PvpRunObject> runtimes;
};

struct ErrorResponse {
  std::string error;
};

/// The reply to a logout, to a user's update or reset, and to a run's upload.
struct IdResponse {
  std::string id;
};
using LogoutResponse = IdResponse;
using UpdateUserResponse = IdResponse;
/// The id is a new one.
using ResetUserResponse = IdResponse;
/// The id under which the server keeps the run.
using UpdateRunResponse = IdResponse;

struct GetOpponentsResponse {
  std::vector<PvpRunObject> runs;
};

struct GetServerTimeResponse {
  std::string time;
};

struct UserRankObject {
  std::string level;
  float runtime = 0;
  int rank = 0;
};

struct GetUserRanksResponse {
  std::vector<UserRankObject> ranks;
};

struct LevelRankObject {
  std::string user_id;
  std::string name;
  float runtime = 0;
  int rank = 0;
  int car = 0;
  int engine = 0;
  int control = 0;
};

struct GetLevelRanksResponse {
  float runtime = 0;
  int rank = 0;
  int car = 0;
  int engine = 0;
  int control = 0;
  int total = 0;
  std::vector<LevelRankObject> ranks;
};

/// For the records that are sent, and the user. Members are written in their order here.
template <class Record>
std::string ToJson(const Record& record);

/// For the records that are received. A member that is absent, of another type or out of range keeps its default.
/// Throws std::runtime_error, without quoting the text, when that is not one JSON object.
template <class Record>
Record FromJson(const std::string& text);

}  // namespace ember::wire
