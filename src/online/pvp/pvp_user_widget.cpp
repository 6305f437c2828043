/*
 * Fills one participant's panel with text, a ship picture and life symbols. Both `Initialize`
 * overloads end in the one that takes a picture, which sets every display except the victory and
 * defeat objects. Ship indices are turned into pictures by `ShipPicture`, which looks them up in
 * the running game manager.
 */
#include "online/pvp/pvp_user_widget.h"

#include "battle/game_manager_behavior.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

Picture ShipPicture(int index) {
  // Without a manager or ships the result is an empty picture.
  const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance;
  if (!manager || manager->ships.empty()) return {};
  // The test for 0 is needed because `cmp_less` compares by true value and would accept -1.
  return manager->ships[index >= 0 && std::cmp_less(index, manager->ships.size()) ? index : 0];
}

}  // namespace

REGISTER_COMPONENT(PvpUserWidget);

void PvpUserWidget::Describe(Schema<PvpUserWidget>& schema) {
  schema.Required("waveText", &PvpUserWidget::waveText)
      .Required("timeText", &PvpUserWidget::timeText)
      .Required("nameText", &PvpUserWidget::nameText)
      .Required("shipIcon", &PvpUserWidget::shipIcon)
      .Required("lifeObjects", &PvpUserWidget::lifeObjects)
      .Required("victoryObject", &PvpUserWidget::victoryObject)
      .Required("defeatObject", &PvpUserWidget::defeatObject);
}

std::string PvpUserWidget::TwoDigits(float value) {
  // Clamping comes before the cast, which cuts off the fraction: 9.9 gives "09", 150 gives "99"
  // and -3 gives "00".
  return fmt::format("{:02}", static_cast<int>(std::clamp(value, 0.0F, 99.0F)));
}

void PvpUserWidget::Initialize(const std::string& name, int lives, int shipIndex) {
  Initialize(name, lives, ShipPicture(shipIndex));
}

void PvpUserWidget::Initialize(const std::string& name, int lives, const Picture& ship) {
  // The display counts waves from 1, whereas `IPvpPlayer::CurrentWaveIndex` counts from 0.
  ShowWave(1);
  ShowTime(0);
  ShowName(name);
  ShowShipIcon(ship);
  ShowLives(lives);
}

void PvpUserWidget::ShowWave(int wave) { waveText->text = TwoDigits(static_cast<float>(wave)); }

void PvpUserWidget::ShowTime(float time) { timeText->text = TwoDigits(time); }

void PvpUserWidget::ShowName(const std::string& name) { nameText->text = name; }

void PvpUserWidget::ShowShipIcon(int shipIndex) { ShowShipIcon(ShipPicture(shipIndex)); }

void PvpUserWidget::ShowShipIcon(const Picture& ship) { shipIcon->picture = ship; }

void PvpUserWidget::ShowLives(int lives) {
  // With 2 lives the first two objects are on and the rest off. `cmp_less` makes a negative number
  // switch all of them off, where a plain unsigned comparison would switch them on.
  for (size_t life = 0; life < lifeObjects.size(); ++life) lifeObjects[life]->SetActive(std::cmp_less(life, lives));
}

void PvpUserWidget::ShowResult(bool victory) {
  victoryObject->SetActive(victory);
  // A defeat also clears a leader mark, as both share the victory object.
  defeatObject->SetActive(!victory);
}

}  // namespace ember
