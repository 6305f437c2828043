#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "platform/audio/speaker.h"
#include "platform/device.h"

namespace ember {

/// One run of the game, from launch to quit, without a window: the device and the engine, wired together.
class Game {
 public:
  static constexpr const char* kFirstScene = "Main";

  struct Options {
    DeviceOptions device;
    uint64_t seed = 0;
    /// Whether to open the sound card.
    bool sound = false;
  };

  explicit Game(const Options& options);

  void Launch(const std::string& scene = kFirstScene) { engine_.Launch(scene); }
  /// One frame, and then its saves.
  void Step();
  void SetFocus(bool focused);
  bool WantsFrames() const { return engine_.WantsFrames(); }

 private:
  // In this order, so that what components save as they end still reaches the disk.
  Device device_;
  std::optional<Speaker> speaker_;
  Engine engine_;
};

}  // namespace ember
