/*
 * Reads the command line into options, builds the game and then its window, and hands both to the
 * frame loop until play ends. Parsing comes first, so a request for help is answered before any
 * device, sound or window exists. What goes wrong surfaces in the two outer handlers, which print
 * the reason to stderr and answer 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <random>

#include "app/data_folder_option.h"
#include "app/frame_loop.h"
#include "app/game.h"
#include "platform/storage/folder_lock.h"
#include "platform/window/error_box.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
  using namespace ember;
  try {
    Game::Options options{.seed = std::random_device()(), .sound = true};
    CLI::App commandLine("Emberwake, a vertical space shooter. Drag with the mouse or a finger; Escape goes back.",
                         "emberwake");
    commandLine.add_option("--data", options.device.dataFolder, "Where saves live, in place of the user's data folder")
        ->type_name("DIR")
        ->check(NotEmpty());
    commandLine.add_option("--settings", options.device.settingsFile, "Overrides single keys of settings.yaml")
        ->type_name("FILE");
    // Only help is settled here, with its text and exit code 0. Other parse errors derive from
    // std::exception and reach the last handler below.
    try {
      commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
      return commandLine.exit(help);
    }

    // The window outlives the game, whose components may still use it as they end, but opens only once the settings
    // and the data folder are known to be good.
    std::optional<Window> window;
    Game game(options);
    RunInWindow(game, window.emplace("Emberwake"));
    return 0;
  } catch (const FolderInUse& error) {
    std::fprintf(stderr, "emberwake: %s\n", error.what());
    ShowErrorBox("Emberwake is already running",
                 "Another Emberwake is already playing from the data folder " + error.folder + ". Close it first.");
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "emberwake: %s\n", error.what());
    return 1;
  }
}
