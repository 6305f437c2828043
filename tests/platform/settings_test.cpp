/*
 * Checks which settings files DeviceSettings::Load refuses and with what message. The tests write
 * a small YAML file into a temporary folder and load it. Loads that might block run on another
 * thread, and the one that might change the process's terminal runs in a child, so that a failure
 * leaves the rest of the suite able to run.
 */
#include "platform/settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <chrono>
#include <future>

#include "platform/files.h"
#include "support/run_within.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Matches a runtime_error whose message contains the text and fits on a single line.
auto Refuses(const std::string& text) {
  return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
}

TEST(SettingsTest, ASecondDocumentIsRefusedAtItsFirstLine) {
  const TempFolder folder;
  const std::string file = folder / "settings.yaml";
  const std::pair<std::string, int> secondDocuments[] = {
      {"cheats: true\n---\ncheats: false\n", 2},
      {"probe:\n---\nnoSuchKey: 1\n", 2},
      {"cheats: true\n\n--- # more\n{{{ ]]\n", 3},
      {"cheats: true\n---\n", 2},
      {"cheats: true\n...\n---\ncheats: false\n", 3},
      {"cheats: true\n...\ncheats: false\n", 3},
      {"---\n---\ncheats: true\n", 2},
      {"androidKey: |\n  text\n---\n", 3},
  };
  for (const auto& [text, line] : secondDocuments) {
    Files::Replace(file, text);
    EXPECT_THAT([&] { DeviceSettings::Load(file); }, Refuses(fmt::format("{}:{}: a second document", file, line)))
        << text;
  }

  // A marker that opens the only document, a closing "..." and comments around them do not count
  // as a second one.
  for (const std::string text : {"---\ncheats: true\n", "# ours\n---\ncheats: true\n...\n# end\n",
                                 "%YAML 1.2\n--- # settings\ncheats: true\n"}) {
    Files::Replace(file, text);
    EXPECT_TRUE(DeviceSettings::Load(file).cheats) << text;
  }
}

TEST(SettingsTest, ACaFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
  const TempFolder folder;
  const std::string file = folder / "settings.yaml";
  const std::string fifo = folder / "ca.pem";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, folder.Path(), std::string("/dev/null")}) {
    Files::Replace(file, "caFile: " + path);
    // Opening a FIFO for reading waits for a writer, so a blocked load shows here as a timeout.
    // The future of std::async waits in its destructor, so a load that stayed blocked would hang
    // the test as well.
    auto load = std::async(std::launch::async, [&] { return DeviceSettings::Load(file); });
    if (load.wait_for(3s) == std::future_status::timeout) {
      ADD_FAILURE() << path << " held the settings";
      // A writer that comes and goes lets the waiting open return, so that the suite carries on.
      while (load.wait_for(100ms) == std::future_status::timeout) close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_THAT([&] { load.get(); }, Refuses(":1: caFile: expected the path of a file of PEM certificates")) << path;
  }
}

TEST(SettingsTest, ACaFileAtATerminalIsRefusedAndDoesNotBecomeTheGamesTerminal) {
  const TempFolder folder;
  // O_NOCTTY keeps the test process from taking this terminal for itself.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master) | unlockpt(master), 0);
  Files::Replace(folder / "settings.yaml", std::string("caFile: ") + ptsname(master));
  // A game started from no terminal, as from a desktop, would take the first one it opens for its own.
  EXPECT_EQ(RunWithin(60s,
                      [&] {
                        // Starts a session without a controlling terminal, the state in which an
                        // open without O_NOCTTY can acquire one.
                        if (setsid() < 0) return 3;
                        try {
                          DeviceSettings::Load(folder / "settings.yaml");
                          return 4;
                        } catch (const std::runtime_error&) {
                        }
                        // /dev/tty gives ENXIO while the session has no terminal. The other exit
                        // values tell the failures apart: 3 for no session, 4 for an accepted
                        // file, 1 for a terminal gained.
                        return open("/dev/tty", O_RDONLY | O_NOCTTY) < 0 && errno == ENXIO ? 0 : 1;
                      }),
            0);
  close(master);
}

}  // namespace
}  // namespace ember
