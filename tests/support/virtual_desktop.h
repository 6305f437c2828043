#pragma once

#include <functional>
#include <string>

#include "platform/graphics/bitmap.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace ember {

/// Waits, by the wall clock and for a minute at most, for something that another process does.
bool Eventually(const std::function<bool()>& holds, int millisecondsBetweenLooks = 50);

/// An X server of one's own.
class VirtualDesktop {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 1024;

  VirtualDesktop();

  /// The value for DISPLAY.
  std::string Name() const;
  /// Starts the real program, with a sound card that plays to nowhere. `backEnd` is "software" or "opengl".
  Process LaunchGame(const std::string& dataFolder, const std::string& backEnd) const;
  /// Runs xdotool.
  bool Do(const std::string& commands) const;
  Bitmap Look(int left, int top, int width, int height) const;

 private:
  std::string Number() const;

  TempFolder folder;
  Process server;
};

}  // namespace ember
