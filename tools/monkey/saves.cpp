/*
 * Prepares the preferences a session plays with. `WriteAdvancedSave` fills them at once with the
 * progress of an experienced player, while `SpoilKeysAsTheyAreRead` only leaves a callback in the
 * store of the current device, which puts in wrong values later, as keys are read.
 */
#include "monkey/saves.h"

#include <climits>
#include <limits>
#include <set>

#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "hangar/map/adventure_progress.h"
#include "menu/wallet.h"
#include "platform/device.h"
#include "platform/storage/pref_store.h"

namespace ember {
namespace {

constexpr int kKinds = 10;
constexpr int kLevelsInSector = 8;

// Goes up in twos from `first`: 1 gives the kinds 1, 3, 5, 7 and 9, and 0 gives 0, 2, 4, 6 and 8.
// For "ship" and 1 the template is "ships/ship1".
void OwnEveryOther(std::string_view family, int first) {
  for (int i = first; i < kKinds; i += 2) {
    Prefs::SetInt(Template(fmt::format("{0}s/{0}{1}", family, i)).Get<shipData>().OwnedKey(), 1);
  }
}

// A missing key gives no value, so two tables that both lack it compare as equal.
std::optional<PrefValue> ValueIn(const PrefTable& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void WriteAdvancedSave(int levelsCleared) {
  Wallet::WriteFirstRunDefaults(true);
  Prefs::SetString("UserName", "Veteran");
  int stars = 0;
  for (int level = 0; level < levelsCleared; ++level) {
    // The stars go round from 1 to the most a level can have, so the save holds every rating once
    // enough levels are cleared.
    adventure::SetStars(level, 1 + level % adventure::kMaxStars);
    stars += adventure::Stars(level);
  }
  Prefs::SetInt("playerStars", stars);
  adventure::SetCompleted(levelsCleared);
  // Only whole sectors count: 20 cleared levels give the bosses 0 and 1.
  for (int boss = 0; boss < levelsCleared / kLevelsInSector; ++boss) {
    Prefs::SetInt(fmt::format("UnlockBoss_{}", boss), 1);
    Prefs::SetInt(fmt::format("BOSS_{}", boss), boss % adventure::kMaxStars);
  }
  // An odd number of levels gives the odd kinds, an even number the even ones, so different saves
  // try out both halves.
  for (const char* family : {"ship", "drone", "shield"}) OwnEveryOther(family, levelsCleared % 2);
}

// Built once and kept, so a reference to one of the values stays good.
const std::vector<PrefValue>& HostileValues() {
  static const std::vector<PrefValue> values{-1,
                                             INT_MIN,
                                             INT_MAX,
                                             1'000'000,
                                             -1e30F,
                                             std::numeric_limits<float>::infinity(),
                                             "",
                                             "-9223372036854775808",
                                             "3155378975999999999",
                                             "<color=\xff{}%s\n" + std::string(300, 'W')};
  return values;
}

void SpoilKeysAsTheyAreRead(std::function<std::optional<PrefValue>(std::string_view key)> choose) {
  PrefStore& store = Device::Current().Preferences();
  // `saved` is a copy from the moment this is called, and `asked` grows from read to read, which
  // is why the lambda is mutable.
  store.onRead = [&store, choose = std::move(choose), saved = store.Values(),
                  asked = std::set<std::string, std::less<>>()](std::string_view key) mutable {
    if (asked.contains(key)) return;
    // Noted before `choose` is called, so a read of the same key from within it returns at once
    // instead of asking again.
    asked.emplace(key);
    // A value that differs from the copy was written since, by the game itself: if 100 was saved
    // and 150 is there now, it stays.
    if (ValueIn(store.Values(), key) != ValueIn(saved, key)) return;
    if (const std::optional<PrefValue> value = choose(key)) store.Set(key, *value);
  };
}

}  // namespace ember
