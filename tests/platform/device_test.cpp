/*
 * Opens devices on prepared folders and checks what they accept, refuse, create and leave alone. A
 * folder serves one device at a time, so the tests close one, often by ending a block, before they
 * open the next on the same folder. What a second device reads has therefore come from the disk.
 * Rights are compared exactly, so both a missing and an extra permission fail.
 */
#include "platform/device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/services/file_analytics.h"
#include "platform/services/services.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/pref_store.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::Not;

// Matches a `std::runtime_error` whose message contains the text and stays on one line.
auto Refuses(const std::string& text) {
  return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
}

TEST(DeviceTest, SettingsOverrideSingleKeysAndBadOnesAreNamed) {
  TempFolder folder;
  const std::string file = folder / "settings.yaml";
  // Two details of the form are tried: the slash at the end of the server is dropped, and a key
  // without a value gives an empty string. `aiOpponent` is not in the file and keeps its default.
  Files::Replace(file, "gameServer: https://game.example/\ncheats: true\nprobe:\n");
  const DeviceSettings settings = DeviceSettings::Load(file);
  EXPECT_EQ(settings.gameServer, "https://game.example");
  EXPECT_TRUE(settings.cheats && settings.aiOpponent);
  EXPECT_EQ(settings.probe, "");

  for (const std::string line : {"gameserver: x", "cheats: 7", "deviceId: [a]", "passwordSeparator: ab",
                                 "caFile: /no/such/file", "gameServer: http://game.example",
                                 "probe: http://127.0.0.1@game.example", "remoteConfig: file:///etc/passwd"}) {
    Files::Replace(file, line);
    EXPECT_THAT([&] { DeviceSettings::Load(file); }, Refuses(":1: " + line.substr(0, line.find(':')))) << line;
  }
  // The PEM markers alone must not be enough: the body has to hold a certificate too.
  Files::Replace(folder / "not.pem",
                 "-----BEGIN CERTIFICATE-----\nbm90IGEgY2VydGlmaWNhdGU=\n-----END CERTIFICATE-----\n");
  const std::pair<std::string, std::string> wholeFiles[] = {
      {"cheats: true\nprobe:\ncheats: false\n", ":3: cheats: given twice"},
      {"caFile: " + folder / "not.pem", ":1: caFile: expected the path of a file of PEM certificates"},
      {"caFile: " + folder.Path(), ":1: caFile"},
      {"{{{", "--settings"}};
  for (const auto& [text, refusal] : wholeFiles) {
    Files::Replace(file, text);
    EXPECT_THAT([&] { DeviceSettings::Load(file); }, Refuses(refusal)) << text;
  }
  EXPECT_THAT([&] { DeviceSettings::Load(folder / "missing"); }, Refuses("--settings"));
}

TEST(DeviceTest, ADataFolderServesOneInstance) {
  TempFolder folder;
  {
    // Stands in for a running game; the lock is released at the end of the block.
    const FolderLock otherInstance(folder.Path());
    EXPECT_THAT([&] { Device({folder.Path()}); }, Refuses("already running"));
  }
  EXPECT_NO_THROW(Device({folder.Path()}));
  Files::Replace(folder / "file", "");
  EXPECT_THAT([&] { Device({folder / "file"}); }, Refuses("--data"));
}

TEST(DeviceTest, TheDraftsOfAnEarlierRunGoOnlyOnceTheFolderIsOurs) {
  TempFolder folder;
  const std::vector<std::string> drafts = {"prefs.db.new",           "prefs.good.db.new",     "credentials.dat.new",
                                           "credentials.key.new",    "apilog.txt.new",        "analytics.log.new",
                                           "remote_values.json.new", "PvpStatistics.dat.new", "sounfFxVolume.json.new",
                                           "device_id.new"};
  // The folder may be one that the player chose, with drafts of their own.
  const std::vector<std::string> kept = {"notes.newer", "new", "device_id", "notes.new", "thesis.new", ".new"};
  for (const std::string& name : kept) Files::Replace(folder / name, "whole");
  {
    const FolderLock otherInstance(folder.Path());
    for (const std::string& name : drafts) Files::Replace(folder / name, "half");
    // The device that is refused must not clear the drafts, since the instance that holds the
    // folder may still be writing them.
    EXPECT_THAT([&] { Device({folder.Path()}); }, Refuses("already running"));
    for (const std::string& name : drafts) EXPECT_TRUE(Files::Exists(folder / name)) << name;
  }
  const Device device({folder.Path()});
  for (const std::string& name : drafts) EXPECT_FALSE(Files::Exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(Files::Read(folder / name), "whole") << name;
}

TEST(DeviceTest, ASimulatedClockFollowsTheFramesWithoutDrift) {
  TempFolder folder;
  Device device({folder.Path(), "", DateTime(2025, 3, 3, 23, 59)});
  // 3600 frames at 60 a second make one minute, from 23:59 to midnight exactly. A frame is
  // 166,666.67 ticks, so rounding each one to 166,667 would end 1,200 ticks late.
  for (int frame = 0; frame < 3600; ++frame) device.EndFrame();
  EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 4));
}

/// What the data folder's credentials hold under that password name, on a device with this identifier.
std::optional<std::string> StoredSecret(const std::string& folder, const std::string& deviceId) {
  // Opens a device of its own, so the caller must not hold one on the same folder. It is closed
  // again on return.
  Device device({folder});
  device.settings.deviceId = deviceId;
  return device.Credentials().Get("password");
}

// Does not follow a symbolic link, and drops the file type.
std::filesystem::perms Rights(const std::string& path) {
  return std::filesystem::symlink_status(path).permissions() & std::filesystem::perms::mask;
}

TEST(DeviceTest, CredentialsAreSealedAndOutliveAChangeOfDeviceId) {
  TempFolder folder;
  // The quotes inside check that the stored text is escaped and read back unchanged.
  const std::string secret = "hunter2 \"quoted\"";
  {
    Device device({folder.Path()});
    device.settings.deviceId = "mine";
    ASSERT_TRUE(device.Credentials().Set("password", secret));
  }
  EXPECT_EQ(StoredSecret(folder.Path(), "theirs"), secret);
  const std::string file = folder / "credentials.dat";
  EXPECT_THAT(*Files::Read(file), Not(HasSubstr("hunter2")));

  // Earlier versions sealed the file under the device identifier. Such a file opens there, and then anywhere.
  Files::Replace(file, Seal("mine", R"("password" "old")"));
  // A failed read has to leave the file in place, or the next line could not open it. That line
  // then seals it anew, after which any identifier will do.
  EXPECT_FALSE(StoredSecret(folder.Path(), "theirs"));
  EXPECT_EQ(StoredSecret(folder.Path(), "mine"), "old");
  EXPECT_EQ(StoredSecret(folder.Path(), "theirs"), "old");

  std::string bytes = *Files::Read(file);
  // One flipped bit and a file cut to 5 bytes both have to read as no secret at all, not as
  // garbage.
  bytes[25] ^= 1;
  for (const std::string& damaged : {bytes, bytes.substr(0, 5)}) {
    Files::Replace(file, damaged);
    EXPECT_FALSE(StoredSecret(folder.Path(), "theirs"));
  }
}

TEST(DeviceTest, TheDataFolderIsTheOwnersAloneWhateverTheUmask) {
  using std::filesystem::perms;
  // The two extremes: 0000 holds back no right, while 0277 would take even the owner's write
  // permission from new files and folders.
  for (const mode_t mask : {0000, 0277}) {
    TempFolder parent;
    const std::string folder = parent / "made/data";
    // The umask belongs to the whole process, so the old one is kept and put back.
    const mode_t before = umask(mask);
    {
      Device device({folder});
      device.settings.deviceId = "id";
      device.Preferences().Set("key", 1);
      device.Commit();
      device.Credentials().Set("password", "secret");
      device.GetServices().firebase->LogEvent("event", {});
      // Restored while the device is still open, because SQLite normally removes the -wal and -shm
      // files when the store closes, and their rights are checked below.
      umask(before);

      EXPECT_EQ(Rights(parent / "made"), perms::owner_all);
      EXPECT_EQ(Rights(folder), perms::owner_all);
      std::set<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename());
        EXPECT_EQ(Rights(entry.path()), perms::owner_read | perms::owner_write) << entry.path() << " " << mask;
      }
      EXPECT_THAT(names, testing::IsSupersetOf({"prefs.db", "prefs.db-wal", "prefs.db-shm", "credentials.dat",
                                                "credentials.key", "analytics.log"}));
    }
  }
}

TEST(DeviceTest, TheGamesFilesThatAnEarlierVersionLeftOpenToOthersBecomeTheOwnersAlone) {
  using std::filesystem::perms;
  TempFolder folder;
  {
    Device device({folder.Path()});
    device.settings.deviceId = "id";
    device.Preferences().Set("key", 1);
    device.Commit();
    device.Credentials().Set("password", "secret");
  }
  // An earlier version made its files under the umask, and SQLite gives the side files the rights of the store.
  const char* const open[] = {"prefs.db",   "credentials.dat", "credentials.key",
                              "apilog.txt", "analytics.log.1", "prefs.good.db.damaged-1"};
  for (const char* name : open) {
    // Files that the first run made keep their contents; the others are only needed for their
    // names and are made empty.
    if (!Files::Exists(folder / name)) Files::Replace(folder / name, "");
    std::filesystem::permissions(folder / name,
                                 perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  }
  // Names that only begin with one of the game's are the player's.
  const std::set<std::string> players = {"notes.txt", "device_id.txt", "prefs.db.backup", "analytics.log.old"};
  for (const std::string& name : players) {
    Files::Replace(folder / name, "not the game's");
    std::filesystem::permissions(folder / name, perms::owner_read | perms::owner_write | perms::others_read);
  }
  {
    Device device({folder.Path()});
    // This write and its commit bring the store's side files into being, so the loop below checks
    // their rights as well.
    device.Preferences().Set("key", 2);
    device.Commit();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      const auto expected = players.contains(entry.path().filename())
                                ? perms::owner_read | perms::owner_write | perms::others_read
                                : perms::owner_read | perms::owner_write;
      EXPECT_EQ(Rights(entry.path()), expected) << entry.path();
    }
  }
}

TEST(DeviceTest, WritesInTheDataFolderFollowNoLink) {
  TempFolder folder;
  TempFolder elsewhere;
  const std::string target = elsewhere / "target";
  Files::Replace(target, "untouched");
  const char* const linked[] = {"analytics.log", "credentials.dat", "credentials.key", "prefs.db",
                                "remote_values.json"};
  // All the links share one target, so a single write through any of them would show in its
  // contents.
  for (const char* name : linked) std::filesystem::create_symlink(target, folder / name);
  {
    Device device({folder.Path()});
    device.settings.deviceId = "id";
    device.GetServices().firebase->LogEvent("event", {});
    EXPECT_TRUE(device.Credentials().Set("password", "secret"));
    device.Preferences().Set("key", 1);
    device.Commit();
    Files::Replace(device.DataPath("remote_values.json"), "{}");
  }
  EXPECT_EQ(Files::Read(target), "untouched");
  // Leaving the target alone is not enough: the secret and the preference must also have been
  // saved in the folder itself.
  EXPECT_EQ(StoredSecret(folder.Path(), "id"), "secret");
  Device device({folder.Path()});
  ASSERT_TRUE(device.Preferences().Find("key"));
  EXPECT_EQ(*device.Preferences().Find("key"), PrefValue(1));
}

TEST(DeviceTest, IdentifiersHaveTheirForm) {
  // The fixed 4 is the version of a random UUID, and 8, 9, a or b marks its variant.
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
  TempFolder folder;
  // The temporary device is gone at the end of this statement, so the folder is free for the next
  // one, which has to find the same identifier on disk.
  const std::string id = Device({folder.Path()}).Id();
  EXPECT_EQ(Device({folder.Path()}).Id(), id);
  // The well-known SHA-256 digest of "abc", encoded from its 32 raw bytes and not from hexadecimal
  // text.
  EXPECT_EQ(Base64(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(DeviceTest, TheAnalyticsFileStaysBoundedAndKeepsTheNewest) {
  TempFolder folder;
  Device device({folder.Path()});
  for (int event = 0; event < 100; ++event) {
    // About 900,000 bytes of text in all. The last byte of each is not valid UTF-8, which the log
    // has to cope with.
    device.GetServices().firebase->LogEvent("e" + std::to_string(event), {{"text", std::string(9000, 'x') + "\xff"}});
  }
  const std::string log = *Files::Read(folder / "analytics.log");
  EXPECT_LE(log.size(), FileAnalytics::kMaxFileBytes);
  // The newest event has to survive whatever is dropped to keep within the bound.
  EXPECT_THAT(log, HasSubstr("\"e99\""));
}

}  // namespace
}  // namespace ember
