#pragma once

#include <string>
#include <string_view>

#include "platform/prefs.h"

namespace ember {

/// The player's currencies. Each setter saves; none clamps or redraws the header.
struct Wallet {
  static constexpr const char* kCoinsKey = "Coins";
  static constexpr const char* kCrystalsKey = "crystals";
  static constexpr const char* kDiamondsKey = "diamond";
  static constexpr const char* kDroneCardsKey = "droneCard";
  static constexpr const char* kShieldCardKey = "shieldCard";
  static constexpr int kGemKinds = 10;
  static std::string GemKey(int kind) { return "gem" + std::to_string(kind); }
  /// The keys of the currencies and of the items in stock, which never read below 0. Start ship 0 is not among them:
  /// every battle flown on it takes one from its stock, which may rightly go below 0.
  static bool IsCounter(std::string_view key);

  static int Coins() { return Prefs::GetInt(kCoinsKey); }
  static int Crystals() { return Prefs::GetInt(kCrystalsKey); }
  static int Diamonds() { return Prefs::GetInt(kDiamondsKey); }
  static int DroneCards() { return Prefs::GetInt(kDroneCardsKey); }
  static int ShieldCard() { return Prefs::GetInt(kShieldCardKey); }
  static int Gem(int kind) { return Prefs::GetInt(GemKey(kind)); }

  static void SetCoins(int value) { Store(kCoinsKey, value); }
  static void SetDiamonds(int value) { Store(kDiamondsKey, value); }
  static void SetGem(int kind, int value) { Store(GemKey(kind), value); }

  /// How every amount that a player reads is written, whatever its currency: whole thousands are set off by dots,
  /// "12.500".
  static std::string FormatAmount(int amount);
  /// The header's coin readout, which has room for the dots only up to seven digits.
  static std::string FormatHeaderCoins(int amount);
  /// Seeds the wallet, the start ships and the boosters of a new save; a developer's is a rich one.
  static void WriteFirstRunDefaults(bool developer);

 private:
  static void Store(std::string_view key, int value);
};

}  // namespace ember
