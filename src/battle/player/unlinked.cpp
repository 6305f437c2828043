// Lets the game link until the ship's own definitions, which win over these, are in place.
#include "battle/pickups/in_game_ui_inventory.h"
#include "battle/player/player.h"

namespace ember {

// At link time a strong definition of the same member replaces its weak one without a
// duplicate-symbol error. The choice falls separately for each function, so real bodies and these
// empty ones can stand side by side.
[[gnu::weak]] void Player::OnCreate() {}
[[gnu::weak]] void Player::OnEnable() {}
[[gnu::weak]] void Player::OnStart() {}
[[gnu::weak]] void Player::OnFrame() {}
[[gnu::weak]] void Player::OnTouchDrag() {}
[[gnu::weak]] void Player::OnDisable() {}
[[gnu::weak]] void Player::OnDestroy() {}
[[gnu::weak]] bool Player::IsFinished() const { return false; }
// Wave 0 is also a possible index, so this answer alone does not show that a battle has begun.
[[gnu::weak]] int Player::CurrentWaveIndex() const { return 0; }
[[gnu::weak]] void Player::OnPlayerVictory(bool, PvpResultID) {}
[[gnu::weak]] void Player::OnPlayerDefeat(bool) {}
[[gnu::weak]] void Player::MarkLeader() {}
[[gnu::weak]] void Player::UnmarkLeader() {}
[[gnu::weak]] void Player::ShowPlayer() {}
// Null tells the caller that the collider belongs to no player, so the result needs a test before
// use.
[[gnu::weak]] Player* Player::Of(const Collider&) { return nullptr; }
// The hit is reported as missed and changes nothing.
[[gnu::weak]] ShipHit::Result Player::TakeHit(const ShipHit&) { return ShipHit::Result::Missed; }
[[gnu::weak]] int Player::FireLevelMax() const { return 0; }
[[gnu::weak]] int Player::FireLevelLimit() const { return 0; }
[[gnu::weak]] void Player::SetShipPower(int) {}
[[gnu::weak]] void Player::ChangeStypeGun(int) {}
[[gnu::weak]] void Player::PlayerRetardOff() {}
[[gnu::weak]] void Player::ResumeRetarder() {}
[[gnu::weak]] void Player::InitializeMultiplayer(int) {}
[[gnu::weak]] void InGameUiInventory::OnStart() {}
[[gnu::weak]] void InGameUiInventory::SwitchElements(bool) {}

}  // namespace ember
