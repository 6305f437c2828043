/*
 * Keeps the campaign's progress as integers in the preferences and saves after each write. Stars,
 * Completed and Selected clamp what they read, since the setters store values unchecked. Select
 * copies the chosen level's stars aside, RestoreStars writes that copy back, and ForgetSavedStars
 * makes it void.
 */
#include "hangar/map/adventure_progress.h"

#include <algorithm>

#include "battle/levels/level_manager.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace ember::adventure {
namespace {

constexpr const char* kCompletedKey = "LevelCompleted";
constexpr const char* kTotalStarsKey = "playerStars";
constexpr const char* kSelectedKey = "Level";
constexpr const char* kSavedStarsKey = "AdventureSavedStarNumber";
constexpr const char* kSavedLevelKey = "AdventureSavedStageName";
constexpr int kMasteredReward = 300;

void Store(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

}  // namespace

int Stars(int level) { return std::clamp(Prefs::GetInt(LevelManager::StarsKey(level)), 0, kMaxStars); }

void SetStars(int level, int stars) { Store(LevelManager::StarsKey(level), stars); }

int TotalStars() { return Prefs::GetInt(kTotalStarsKey); }

void SetTotalStars(int stars) { Store(kTotalStarsKey, stars); }

// Any value other than 0 and 1 gives the last tier, so 2 and 3 share it.
std::string TierName(int stars) { return stars == 0 ? "Normal mode" : stars == 1 ? "Hard mode" : "Insane mode"; }

int Reward(int level) { return Stars(level) == kMaxStars ? kMasteredReward : LevelManager::GetAdventureReward(level); }

// This is a count, so 104 is valid, whereas Selected holds an index and stops at 103.
int Completed() { return std::clamp(Prefs::GetInt(kCompletedKey), 0, kLevelCount); }

void SetCompleted(int levels) { Store(kCompletedKey, levels); }

void RaiseCompleted(int levels) {
  if (Prefs::GetInt(kCompletedKey) < levels) SetCompleted(levels);
}

int Selected() { return std::clamp(Prefs::GetInt(kSelectedKey), 0, kLevelCount - 1); }

void Select(int level) {
  Store(kSavedStarsKey, Stars(level));
  Store(kSavedLevelKey, level);
  Store(kSelectedKey, level);
}

void RestoreStars() {
  const int level = Prefs::GetInt(kSavedLevelKey, -1);
  const int stars = Prefs::GetInt(kSavedStarsKey, -1);
  // The -1 that ForgetSavedStars writes, or that stands in for a missing key, ends here. If Select
  // noted 1 star and the level now has 2, it goes back to 1.
  if (level < 0 || level >= kLevelCount || !IsStarValue(stars)) return;
  EMBER_LOG_DEBUG("CSILLAGstarNumber{}", stars);
  EMBER_LOG_DEBUG("CSILLAGstageName{}", level);
  EMBER_LOG_DEBUG("CSILLAGadventure_Level{} {}", level, stars);
  SetStars(level, stars);
  EMBER_LOG_DEBUG("<color=#D4FF04>SETUP: CSILLAG ADAT VISSZATOLTESE</color>{}", stars);
}

void ForgetSavedStars() {
  Store(kSavedLevelKey, -1);
  Store(kSavedStarsKey, -1);
}

}  // namespace ember::adventure
