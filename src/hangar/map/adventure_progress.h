#pragma once

#include <string>

/// The campaign's progress, as the preferences hold it. Levels count from 0, and stored values are kept within range.
namespace ember::adventure {

inline constexpr int kLevelCount = 104;
inline constexpr int kMaxStars = 3;

constexpr bool IsStarValue(int stars) { return stars >= 0 && stars <= kMaxStars; }

/// How often the level has been won, which also sets the tier of its next battle.
int Stars(int level);
void SetStars(int level, int stars);
/// The sum of all stars, as the map last counted it.
int TotalStars();
void SetTotalStars(int stars);
/// "Normal mode", "Hard mode" or "Insane mode".
std::string TierName(int stars);
/// The coins that the next win of the level pays.
int Reward(int level);

/// The number of levels cleared, which is the index of the furthest open one.
int Completed();
void SetCompleted(int levels);
/// Never lowers it.
void RaiseCompleted(int levels);

/// The level last tapped on the map.
int Selected();
/// Also notes the level's stars for `RestoreStars`.
void Select(int level);
void RestoreStars();
void ForgetSavedStars();

}  // namespace ember::adventure
