#pragma once

#include <optional>
#include <string>

#include "economy/rewards/spec_offer_event.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Text;

/// Shows an amount of any kind of reward with its icon. Content gives `item` and `amount`, or code calls `Show`.
class RewardTile : public Component {
 public:
  static void Describe(Schema<RewardTile>& schema);
  void OnEnable() override { Restart(); }
  void OnFrame() override;

  void Show(specOfferEvent kind, int count);
  /// For a prize that brings its own picture.
  void Show(const Picture& picture, int count);

  Ref<Image> icon;
  Ref<Text> label;
  /// Optional: gets the item's name.
  Ref<Text> caption;
  std::optional<specOfferEvent> item;
  int amount = 0;
  /// Stands before the number.
  std::string prefix;
  /// The number counts up from 0 for this long, in real time.
  float countSeconds = 0;

 private:
  void Restart();
  void ShowCount();

  float counted = 0;
};

}  // namespace ember
