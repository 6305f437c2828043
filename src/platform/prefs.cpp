/*
 * Gives typed access to the current device's PrefStore, which is looked up anew at each call, so
 * nothing here outlives a change of device except the counter rule. Reads go through Get, or
 * through CountIn for the keys that rule picks out; writes and deletions go straight to the store.
 * Save only requests a save from the store.
 */
#include "platform/prefs.h"

#include <algorithm>
#include <climits>

#include "platform/device.h"
#include "platform/storage/pref_store.h"
#include "platform/stored_integer.h"

namespace ember {
namespace {

PrefStore& Store() { return Device::Current().Preferences(); }

// While this is null, integers under any key are read by type alone.
bool (*isCounter)(std::string_view key) = nullptr;

// `Stored` is the type held and `Read` the type returned, so a string can be read as a view
// without a copy. get_if gives null for a null pointer as well as for another type, so a missing
// key and a mistyped one both end in the fallback.
template <class Stored, class Read>
Read Get(std::string_view key, Read fallback) {
  const Stored* value = std::get_if<Stored>(Store().Find(key));
  return value ? Read(*value) : fallback;
}

}  // namespace

void Prefs::NameCounters(bool (*rule)(std::string_view key)) { isCounter = rule; }

int Prefs::GetInt(std::string_view key, int fallback) {
  if (!isCounter || !isCounter(key)) return Get<int>(key, fallback);
  const PrefValue* value = Store().Find(key);
  return value ? CountIn(*value).value_or(fallback) : fallback;
}
float Prefs::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return std::string(Get<std::string>(key, fallback));
}

bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
std::map<std::string, PrefValue> Prefs::All() { return {Store().Values().begin(), Store().Values().end()}; }

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

int Prefs::AddInt(std::string_view key, int amount) {
  // The sum is made in 64 bits and then clamped: INT_MAX plus 1 stays INT_MAX. A missing key
  // counts from 0.
  const int sum = static_cast<int>(std::clamp<int64_t>(int64_t{GetInt(key)} + amount, INT_MIN, INT_MAX));
  SetInt(key, sum);
  return sum;
}

void Prefs::DeleteKey(std::string_view key) { Store().Delete(key); }

void Prefs::DeleteAll() {
  // All returns a copy, so deleting from the store does not disturb the loop.
  for (const auto& [key, value] : All()) DeleteKey(key);
}

void Prefs::Save() { Store().RequestSave(); }

bool Prefs::SavesFail() { return Store().Failing(); }
std::optional<std::vector<std::string>> Prefs::LostSave() { return Store().LostSave(); }
std::optional<RestoredCopy> Prefs::RestoredSave() { return Store().Restored(); }
void Prefs::DamagedSaveTold() { Store().DamageTold(); }

}  // namespace ember
