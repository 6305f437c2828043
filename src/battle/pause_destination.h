#pragma once

#include <string>
#include <vector>

#include "battle/game_state.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Text;

/// Names, with words and an icon, the screen that the pause panel's way out leads to in this kind of battle. Where no
/// place is listed the way out leads home like the panel's other one, and so it is hidden.
class PauseDestination : public Component {
 public:
  struct Place {
    static void Describe(Schema<Place>& schema);

    GameState state = GameState::AdventureScene;
    std::string text;
    Picture icon;
  };

  static void Describe(Schema<PauseDestination>& schema);
  void OnEnable() override;

  /// None for a state without a place of its own.
  const Place* PlaceOf(GameState state) const;

  Ref<Text> label;
  Ref<Image> icon;
  std::vector<Place> places;
};

}  // namespace ember
