#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class ChickenControl;

/// The waves of one difficulty tier, in playing order. In boss mode the chosen boss replaces the first.
class LevelDifficultyData : public Component {
 public:
  static constexpr size_t kRoomForWaveName = 63;
  /// The name of the last wave that `ActivateWave` switched on; empty before the first. It has room for any name from
  /// the start, so that a long one met late in a run does not take memory for good.
  static inline PerRun<std::string> LastActiveWave{[] {
    std::string name;
    name.reserve(kRoomForWaveName);
    return name;
  }()};

  static void Describe(Schema<LevelDifficultyData>& schema);
  void OnStart() override;

  const std::vector<Ref<ChickenControl>>& Waves() const { return waves; }
  /// Switches that wave on and all others off.
  void ActivateWave(int waveIndex);

 private:
  std::vector<Ref<ChickenControl>> waves;
};

}  // namespace ember
