/*
 * Seals a secret, then harms the key, the secrets file or the folder's rights and opens the store
 * again. A file that cannot be opened must survive under a numbered name while new secrets take
 * its place. Opening a new store on the same paths shows what really reached the disk.
 */
#include "platform/storage/credential_store.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "platform/crypto.h"
#include "platform/files.h"
#include "support/disk_trouble.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::HasSubstr;

/// What becomes of the key of a store that holds a secret.
struct KeyTrouble {
  const char* name;
  std::function<void(const std::string& key)> harm;
  /// Whether the key itself is moved aside, as a damaged one is; a lost or merely wrong one leaves nothing to move.
  bool keySetAside;
};

const KeyTrouble kKeyTroubles[] = {
    {"damaged", [](const std::string& key) { std::filesystem::resize_file(key, 20); }, true},
    {"lost", [](const std::string& key) { std::filesystem::remove(key); }, false},
    {"wrong", [](const std::string& key) { Files::Replace(key, std::string(32, '\x5a')); }, false},
    {"a folder",
     [](const std::string& key) {
       std::filesystem::remove(key);
       std::filesystem::create_directory(key);
     },
     true},
};

class CredentialStoreTest : public testing::Test {
 protected:
  CredentialStore Open() const { return CredentialStore(file, key, "device"); }

  // Members are initialised in this order, and both paths below are built from the folder, so it
  // has to come first.
  TempFolder folder;
  std::string file = folder / "credentials.dat";
  std::string key = folder / "credentials.key";
};

TEST_F(CredentialStoreTest, ASecretWhoseKeyIsGoneIsSetAsideAndOpensOnceTheKeyIsBack) {
  for (const KeyTrouble& trouble : kKeyTroubles) {
    SCOPED_TRACE(trouble.name);
    // This also clears what the last round set aside, so each round starts again at number 1. The
    // folder itself goes too, and `Set` has to make it anew.
    std::filesystem::remove_all(folder.Path());
    ASSERT_TRUE(Open().Set("password", "secret"));
    const std::string sealed = Files::Read(file).value();
    const std::string rightKey = Files::Read(key).value();
    trouble.harm(key);

    testing::internal::CaptureStderr();
    CredentialStore store = Open();
    EXPECT_EQ(store.Get("password"), std::nullopt);
    // Play goes on with a new secret, which is written beside the old one.
    EXPECT_TRUE(store.Set("password", "new"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("set aside as " + file + ".damaged-1"));
    EXPECT_EQ(Files::Read(file + ".damaged-1"), sealed);
    EXPECT_EQ(Files::Exists(key + ".damaged-1"), trouble.keySetAside);
    if (trouble.keySetAside) {
      EXPECT_THAT(log, HasSubstr("set aside as " + key + ".damaged-1"));
    }

    // Putting back both the old file and its key undoes the harm. The file alone would not do,
    // since `Set` has sealed the new secret under the key that is there now.
    std::filesystem::rename(file + ".damaged-1", file);
    Files::Replace(key, rightKey);
    EXPECT_EQ(Open().Get("password"), "secret");
  }
}

TEST_F(CredentialStoreTest, ASecretsFileThatCannotBeReadIsSetAsideWhenANewOneIsWritten) {
  // A folder under the file's name cannot be read as a file, yet it has to be moved whole, with
  // what is inside.
  std::filesystem::create_directory(file);
  Files::Replace(file + "/inside", "kept");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Open().Set("password", "new"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("set aside as " + file + ".damaged-1"));
  EXPECT_EQ(Files::Read(file + ".damaged-1/inside"), "kept");
  EXPECT_EQ(Open().Get("password"), "new");
}

TEST_F(CredentialStoreTest, ASecretsFileIsNeverWrittenOverWhileItCannotBeMoved) {
  ASSERT_TRUE(Open().Set("password", "secret"));
  const std::string sealed = Files::Read(file).value();
  // Without its key the file can no longer be opened, so a write has to move it aside first.
  std::filesystem::remove(key);
  CredentialStore store = Open();
  {
    // Nothing can be renamed in a read-only folder. `Set` then has to fail and leave the sealed
    // bytes alone; the same store object succeeds once the folder is writable again.
    const ReadOnlyFolder trouble(folder.Path());
    EXPECT_FALSE(store.Set("password", "new"));
  }
  EXPECT_EQ(Files::Read(file), sealed);
  EXPECT_TRUE(store.Set("password", "new"));
  EXPECT_EQ(Files::Read(file + ".damaged-1"), sealed);
  EXPECT_EQ(Open().Get("password"), "new");
}

TEST_F(CredentialStoreTest, AFileSealedUnderTheDeviceIdStillOpensAndIsSealedAnew) {
  // Here the device identifier itself is the key. The first read seals the file again under a key
  // file, which is why a store with another identifier can open it afterwards.
  Files::Replace(file, Seal("device", R"("password" "old")"));
  EXPECT_EQ(Open().Get("password"), "old");
  EXPECT_TRUE(Files::Exists(key));
  EXPECT_EQ(CredentialStore(file, key, "another device").Get("password"), "old");
  EXPECT_FALSE(Files::Exists(file + ".damaged-1"));
}

}  // namespace
}  // namespace ember
