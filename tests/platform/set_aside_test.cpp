/*
 * Checks that files are still set aside without replacing others where renameat2 takes no flags.
 * The steps run in a child process that refuses the flags, while the test's own process prepares
 * files and inspects what the child left. The first test checks the simulation itself, on which
 * the other two rest; they cover Files::SetAside directly and then by way of CredentialStore.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include "platform/files.h"
#include "platform/storage/credential_store.h"
#include "support/refused_calls.h"
#include "support/run_within.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

/// Each case runs its steps in a child on a file system that knows no flags of renameat2, as NFS and some FUSE file
/// systems; a check that fails there prints what it checked.
class WithoutRenameFlags : public testing::Test {
 protected:
  static std::optional<int> Run(const std::function<int()>& steps) {
    return RunWithin(std::chrono::seconds(60), [&] {
      // Called within the child, so that the refusal ends with it.
      RefuseRenameFlags();
      return steps();
    });
  }

  // Gives the child's exit value for a failed check. A gtest expectation would be recorded in the
  // child's memory and be lost to the parent.
  static int Fails(const char* check) {
    std::fprintf(stderr, "%s\n", check);
    return 1;
  }

  TempFolder folder;
};

TEST_F(WithoutRenameFlags, RenameAt2FailsOnlyWithFlagsAndOnlyInTheChild) {
  const std::string a = folder / "a", b = folder / "b", c = folder / "c", d = folder / "d";
  Files::Replace(a, "bytes");
  EXPECT_EQ(Run([&] {
              if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0 || errno != EINVAL) {
                return Fails("renameat2 with RENAME_NOREPLACE gives EINVAL");
              }
              // The file wanders from a to d, each step starting where the last one ended, so
              // finding the bytes at d shows that all three renames took place.
              if (rename(a.c_str(), b.c_str()) != 0) return Fails("rename works");
              if (renameat(AT_FDCWD, b.c_str(), AT_FDCWD, c.c_str()) != 0) return Fails("renameat works");
              if (renameat2(AT_FDCWD, c.c_str(), AT_FDCWD, d.c_str(), 0) != 0) return Fails("renameat2 works bare");
              return 0;
            }),
            0);
  EXPECT_EQ(Files::Read(d), "bytes");
  EXPECT_EQ(renameat2(AT_FDCWD, d.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE), 0)
      << "outside the child renameat2 keeps its flags";
}

TEST_F(WithoutRenameFlags, SetAsideTakesTheFirstFreeNameAndReplacesNone) {
  const std::string path = folder / "prefs.db";
  EXPECT_EQ(Run([&] {
              Files::Replace(path, "first");
              if (Files::SetAside(path) != path + ".damaged-1") return Fails("the first goes to .damaged-1");
              Files::Replace(path, "second");
              // The name ending in 1 is taken by now, and must keep its "first".
              if (Files::SetAside(path) != path + ".damaged-2") return Fails("the second goes to .damaged-2");
              return 0;
            }),
            0);
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_EQ(Files::Read(path + ".damaged-1"), "first");
  EXPECT_EQ(Files::Read(path + ".damaged-2"), "second");
}

TEST_F(WithoutRenameFlags, UnreadableCredentialsAreKeptAsideAndANewSecretIsStored) {
  const std::string file = folder / "credentials.dat", key = folder / "credentials.key";
  // 12 bytes, counting the NUL in the middle, which a plain literal would end at.
  const std::string garbage("not\0sealed\xff\n", 12);
  Files::Replace(file, garbage);
  EXPECT_EQ(Run([&] {
              CredentialStore store(file, key, "device");
              return store.Set("password", "secret") ? 0 : Fails("the secret is stored");
            }),
            0);
  EXPECT_EQ(Files::Read(file + ".damaged-1"), garbage);
  // A new store in the parent process can know the secret only from the files.
  EXPECT_EQ(CredentialStore(file, key, "device").Get("password"), "secret");
}

}  // namespace
}  // namespace ember
