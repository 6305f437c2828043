/*
 * Runs Xvfb as a child process and uses it through files and commands. The server writes its
 * display number to a file in the temporary folder, and Name turns that into the DISPLAY value
 * which the game and xdotool are given. Look reads pixels straight from the server's screen file,
 * so it needs no X connection.
 */
#include "support/virtual_desktop.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/files.h"
#include "platform/paths.h"

namespace ember {

bool Eventually(const std::function<bool()>& holds, int millisecondsBetweenLooks) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!holds()) {
    // The deadline is checked only after a failed look, so the condition is tried at least once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(millisecondsBetweenLooks));
  }
  return true;
}

VirtualDesktop::VirtualDesktop()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight), "-fbdir",
              folder.Path(), "-nocursor", "-noreset", "-nolisten", "tcp"},
             {}, folder / "display") {
  // The newline marks the number as complete; without it, "1" might be the first half of "12".
  if (!Eventually([&] { return Number().ends_with('\n'); })) throw std::runtime_error("Xvfb did not start");
}

std::string VirtualDesktop::Name() const { return fmt::format(":{}", std::stoi(Number())); }

Process VirtualDesktop::LaunchGame(const std::string& dataFolder, const std::string& backEnd) const {
  // The display libraries keep some memory until the process ends.
  return Process({ProgramFolder() + "/emberwake", "--data", dataFolder},
                 {"DISPLAY=" + Name(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=" + backEnd, "ALSOFT_DRIVERS=null",
                  "ASAN_OPTIONS=detect_leaks=0"});
}

bool VirtualDesktop::Do(const std::string& commands) const {
  return Process({"sh", "-c", "xdotool " + commands}, {"DISPLAY=" + Name()}, "/dev/null").Wait() == 0;
}

// Xvfb keeps its screen in a file: a header of big-endian words, a palette, and the rows.
Bitmap VirtualDesktop::Look(int left, int top, int width, int height) const {
  std::ifstream dump(folder / "Xvfb_screen0", std::ios::binary);
  // A short or missing file throws here instead of giving a partly filled bitmap.
  dump.exceptions(std::ios::failbit);
  const auto word = [&](std::streamoff index) {
    dump.seekg(index * 4);
    std::streamoff value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | dump.get();
    return value;
  };
  constexpr std::streamoff kPixelBytes = sizeof(Pixel);
  const std::streamoff firstRow = word(0) + word(19) * 12;
  const std::streamoff rowBytes = word(12);
  Bitmap seen(width, height);
  for (int y = 0; y < height; ++y) {
    // With rows of 3200 bytes and 4-byte pixels, left 3 and top 2 start 6412 bytes past the first
    // row.
    dump.seekg(firstRow + (top + y) * rowBytes + left * kPixelBytes);
    dump.read(reinterpret_cast<char*>(seen.Row(y)), width * kPixelBytes);
  }
  // The top byte is no part of the 24-bit colour, so it is set to full for comparisons.
  for (Pixel& pixel : seen.pixels) pixel |= 0xff000000;
  return seen;
}

// A file that is not there yet reads as empty, which the constructor takes as not ready.
std::string VirtualDesktop::Number() const { return Files::Read(folder / "display").value_or(""); }

}  // namespace ember
