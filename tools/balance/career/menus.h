#pragma once

#include <string>
#include <string_view>

namespace ember {

class Driver;

/// Finds the way through the menus with the finger and the back key. Levels count from 1.
/// A step that cannot be taken throws, saying what the screen showed.
class Menus {
 public:
  explicit Menus(Driver& driver) : game(driver) {}

  /// See `Driver::FindButton` for what matches.
  void Tap(std::string_view button);
  /// Does nothing unless the button can be tapped just now.
  bool TapIfOffered(std::string_view button);

  /// From wherever the player is, closing every window on the way.
  void GoHome();
  /// From home to the level's pre-battle panel.
  void OpenLevel(int level);
  void StartLevel(int level);
  /// From the end of a battle, declining the continue offer.
  void LeaveBattle();

  Driver& game;

 private:
  void CloseWindow();
  void AwaitScene(const std::string& scene);
  [[noreturn]] static void GetLost(std::string_view goal);
};

}  // namespace ember
