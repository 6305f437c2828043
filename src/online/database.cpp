/*
 * Registers built-in balance values with the remote service, fetches newer ones, and parses the
 * service's text on each lookup. The first component to wake becomes the shared instance; a later
 * one destroys itself and merely prompts that instance to fetch again. Lookups do not wait for a
 * fetch.
 */
#include "online/database.h"

#include "engine/core.h"
#include "platform/decimal.h"
#include "platform/device.h"
#include "platform/services/services.h"

namespace ember {
namespace {

struct Default {
  std::string_view key;
  int value;
};

constexpr Default kDefaults[] = {
    {"Player_damage_multiplier", 100},   {"Enemy_bullet_rate_multiplier", 100}, {"Enemy_bullet_speed_multiplier", 100},
    {"Enemy_speed_multiplier", 100},     {"Boss_shot_delay_multiplier", 100},   {"Boss_bullet_speed_multiplier", 100},
    {"Super_time_Multiplier", 100},      {"Adv_increase_reward", 100},          {"Adv_base_reward", 1500},
    {"Game_difficulty_multiplier", 100},
};

RemoteValues& Service() { return *Device::Current().GetServices().remoteValues; }

void RegisterDefaults() {
  RemoteValues::Table defaults;
  for (const auto& [key, value] : kDefaults) defaults.emplace(key, std::to_string(value));
  Service().SetDefaults(std::move(defaults));
}

// Tries the service's text first, then the built-in default, then 0 for a key that has none. Text
// such as "abc" for Adv_base_reward gives 1500.
int64_t GetLong(std::string_view parameter) {
  const Default* fallback = std::ranges::find(kDefaults, parameter, &Default::key);
  return ParseDecimal<int64_t>(Database::GetValue(parameter))
      .value_or(fallback == std::end(kDefaults) ? 0 : fallback->value);
}

void ReportFetch(const RemoteFetch& fetch) {
  if (!fetch.error.empty()) return Log::Warning("Firebase config: data fetch failed: {}", fetch.error);
  EMBER_LOG_DEBUG("Firebase config: data fetch complete: {}", fetch.activated ? "True" : "False");
  for (const auto& [key, value] : Service().All()) EMBER_LOG_DEBUG("{0}: {1}", key, value);
}

}  // namespace

REGISTER_COMPONENT(Database);

void Database::OnCreate() {
  // If this component is the instance already, as on a second call, both branches are skipped and
  // only the fetch is repeated.
  if (Instance != this && Instance.Keep(*this)) {
    RegisterDefaults();
    Initialized = true;
  } else if (Instance != this) {
    Destroy(object());
  }
  Instance->Fetch();
}

void Database::OnFocus(bool focused) {
  // Gaining focus fetches only after a loss of it, so a first call with `focused` true does
  // nothing.
  if (std::exchange(paused, !focused) && focused) Fetch();
}

std::string Database::GetValue(std::string_view parameter) { return Service().All()[std::string(parameter)]; }
int Database::GetInt(std::string_view parameter) { return static_cast<int>(GetLong(parameter)); }
float Database::GetPercentage(std::string_view parameter) { return static_cast<float>(GetLong(parameter)) * 0.01f; }

// Calls OnCreate itself, so that the defaults are registered by the time this returns.
void Database::CreateInstance() { Object::Create("Database").Add<Database>().OnCreate(); }

void Database::Fetch() {
  EMBER_LOG_DEBUG("Firebase config: fetching data");
  Then(Service().FetchAndActivate(), &ReportFetch);
}

}  // namespace ember
