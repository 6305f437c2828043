#pragma once

namespace ember {

/// The owned ship that the campaign sends into battle.
int StrongestShip();

/// The ship to spend on: of those that are open, the one that so many coins would make the strongest.
int ShipWorthImproving(int coins);

/// A start ship in stock that beats the strongest owned one, or 0.
int StartShipWorthSpending();

}  // namespace ember
