#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace ember {

/// Plays a clip at the "Sound" preference, when its object is switched on or when an animation asks for it.
class soundEvent : public Component {
 public:
  static void Describe(Schema<soundEvent>& schema);
  void OnEnable() override;
  void playSoundFx();

  bool isAnimEvent = false;
  bool isLoop = false;
  std::vector<Sound> soundFx;
  /// The index of the clip to play.
  int playSoundCount = 0;
  /// Where single plays go while it is switched on; otherwise they go to the object's own source.
  Ref<AudioSource> actualSource1;

 private:
  std::string CheckIndex() const;
};

}  // namespace ember
