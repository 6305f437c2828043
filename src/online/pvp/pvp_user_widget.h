#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Text;

/// One participant's panel in a match: wave, time, name, ship, lives, and who leads or has won.
class PvpUserWidget : public Component {
 public:
  static void Describe(Schema<PvpUserWidget>& schema);
  /// Rounded down and kept within 00 to 99.
  static std::string TwoDigits(float value);

  void Initialize(const std::string& name, int lives, int shipIndex);
  void Initialize(const std::string& name, int lives, const Picture& ship);
  void ShowWave(int wave);
  void ShowTime(float time);
  void ShowName(const std::string& name);
  /// An index that names no ship shows the first.
  void ShowShipIcon(int shipIndex);
  void ShowShipIcon(const Picture& ship);
  void ShowLives(int lives);
  void ShowResult(bool victory);
  void MarkLeader() { victoryObject->SetActive(true); }
  void UnmarkLeader() { victoryObject->SetActive(false); }

 private:
  Ref<Text> waveText, timeText, nameText;
  Ref<Image> shipIcon;
  std::vector<Ref<Object>> lifeObjects;
  /// Also marks the leader.
  Ref<Object> victoryObject;
  Ref<Object> defeatObject;
};

}  // namespace ember
