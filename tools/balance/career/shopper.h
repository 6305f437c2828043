#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Menus;
class shipData;

/// Spends a career's earnings as a sensible player would: on one ship at a time, on the first shield and drone while
/// their steps are cheap beside what a win pays, and on skills with what is left over. Every visit begins and ends at
/// home.
class Shopper {
 public:
  explicit Shopper(Menus& way) : menus(way) {}

  /// The stage set is free, and stronger than an unimproved ship's own guns.
  void ChooseStageSet();
  /// Answers what was bought.
  std::vector<std::string> Spend();

 private:
  void ImproveEscort(std::string_view tab, const shipData& item, const std::string& levelKey, std::string_view upgrade);
  void ImproveShip(int ship);
  void BuySkin(int ship);
  void FitShield(int ship);
  void SpinForSkills();

  void ShowCard(int number);
  /// Taps the button if it is offered, and notes the goods if that changed the preference.
  bool Buy(std::string_view button, const std::string& key, const std::string& goods);

  Menus& menus;
  std::vector<std::string> bought;
};

}  // namespace ember
