/*
 * Compares ships by the rank that the game computes from ship, skin, power and fire. The three
 * questions differ only in the worth they hand to BestShip: the rank as saved, the rank that some
 * coins could buy, or the rank of a start ship in stock.
 */
#include "balance/career/ship_choice.h"

#include <climits>

#include "arsenal/records/ship_data.h"
#include "balance/equipment.h"
#include "battle/pickups/spawn_game_item.h"
#include "hangar/map/adventure_progress.h"
#include "hangar/map/start_ships.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// Higher than any sum in the wallet, so that a closed or missing step loses every comparison and
// ends the buying in RankFor.
constexpr int kOutOfReach = INT_MAX;

int Rank(const Equipment& guns) { return SpawnGameItem::ShipRank(guns.ship, guns.skin, guns.power, guns.fire); }

bool IsOpen(int finishedLevel) { return adventure::Completed() >= finishedLevel; }

int PowerStepCoins(const Equipment& guns) {
  // The entry is read before the limit is checked, so the list needs one at index kMostPower as
  // well, or at() throws. The fire list needs the same at kMostFire.
  const currency& step = ShipRecord(guns.ship).powerUpdateCurrency.at(guns.power);
  return guns.power < Equipment::kMostPower && IsOpen(step.finishedLevel) ? step.coinPrice : kOutOfReach;
}

int FireStepCoins(const Equipment& guns) {
  const fireLevel& step = ShipRecord(guns.ship).fireUpdateCurrency.at(guns.fire);
  return guns.fire < Equipment::kMostFire && IsOpen(step.finishedLevel) ? step.levelUpdatePrice : kOutOfReach;
}

/// Cheapest steps first. Diamonds and gems, and so skins, are left to luck.
int RankFor(int ship, int coins) {
  const shipData& record = ShipRecord(ship);
  if (!IsOwned(record)) {
    if (!IsOpen(record.finishedLevel) || coins < record.shipPrice) return 0;
    coins -= record.shipPrice;
  }
  // Buys in thought until the cheaper step costs too much. With 1000 coins and steps of 300 for
  // power and 500 for fire, power goes first and leaves 700. On a tie power wins.
  for (Equipment guns = Equipment::Saved(ship);;) {
    const int power = PowerStepCoins(guns);
    const int fire = FireStepCoins(guns);
    if (std::min(power, fire) > coins) return SpawnGameItem::ShipRank(ship, 0, guns.power, guns.fire);
    coins -= std::min(power, fire);
    ++(power <= fire ? guns.power : guns.fire);
  }
}

/// Of equals, the highest number.
template <class Worth>
int BestShip(Worth worth) {
  int best = 0;
  for (int ship = 1; ship < Equipment::kKinds; ++ship) {
    if (worth(ship) >= worth(best)) best = ship;
  }
  return best;
}

}  // namespace

int StrongestShip() {
  return BestShip([](int ship) { return IsOwned(ShipRecord(ship)) ? Rank(Equipment::Saved(ship)) : 0; });
}

int ShipWorthImproving(int coins) {
  return BestShip([coins](int ship) { return RankFor(ship, coins); });
}

int StartShipWorthSpending() {
  const int owned = Rank(Equipment::Saved(StrongestShip()));
  return BestShip([owned](int ship) {
    // Ship 0 stands for taking none. Its worth of one more than the owned rank makes a start ship
    // strictly better: against an owned 40, a 40 loses and a 41 wins.
    return ship == 0 ? owned + 1 : Prefs::GetInt(StartShipCounter(ship)) > 0 ? Rank(Equipment::Saved(ship)) : 0;
  });
}

}  // namespace ember
