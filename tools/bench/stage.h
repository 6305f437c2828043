#pragma once

#include <string>

#include "platform/graphics/rasterizer.h"
#include "playtest/driver.h"

// What several measurements do to get the game where they want it.

namespace ember {

inline constexpr int kLevelsInSector = 8;
inline constexpr int kSectors = 13;
inline constexpr int kBestShip = 9;

/// Fills an empty save: every level cleared at every tier but the last, and that ship with all that can be bought.
void WriteVeteranSave(int ship = kBestShip);
/// Asks for a scene in the state that its launcher would set.
void RequestScene(const std::string& scene);
/// Starts the last level at its hardest, in that ship, which cannot be hit and has its best guns. The only wave is
/// that file of waves/, too strong to be beaten; without one, nothing comes.
void StartStagedBattle(Driver& game, int ship, const std::string& wave = {});

/// Draws as the window does on a machine without a GPU.
class SoftwareScreen {
 public:
  void Draw();

 private:
  DrawList list;
  Rasterizer rasterizer;
  Bitmap picture;
};

}  // namespace ember
