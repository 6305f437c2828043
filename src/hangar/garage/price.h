#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ember {

class shipData;

/// All that one purchase in the garage charges. The buttons test and the purchases take the very same amounts.
class Price {
 public:
  static Price OfItem(const shipData& item);
  /// The step from the item's present power, drone or shield level.
  static Price OfPowerStep(const shipData& item);
  static Price OfFireStep(const shipData& ship, int gemKind);
  static Price OfSkin(int diamonds, int gems, int gemKind);

  bool IsCovered() const;
  /// Each counter whose balance falls short, and by how much; none when the price is covered.
  std::vector<std::pair<std::string, int>> Shortfall() const;
  /// No balance falls below 0.
  void Pay() const;

 private:
  Price& Add(const std::string& counter, int amount, bool charged = true);

  std::map<std::string, int> amounts;
};

}  // namespace ember
