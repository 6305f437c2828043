/*
 * Runs the playtest program with an empty data folder and checks its exit status, its error output
 * and that it left the disk alone.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(PlaytestCommandLine, AnEmptyDataFolderIsRefusedInOneLineAndNothingIsWritten) {
  const TempFolder folder;
  // Where the player's own data folder would be.
  const std::string home = folder / "home";
  Process playtest(
      {"sh", "-c", R"(exec "$0" --data "" < /dev/null 2>"$1")", ProgramFolder() + "/playtest", folder / "errors"},
      {"HOME=" + home, "XDG_DATA_HOME=" + home});
  EXPECT_EQ(playtest.Wait(), 1);
  const std::string errors = Files::Read(folder / "errors").value();
  EXPECT_THAT(errors, testing::HasSubstr("--data: expected a folder, not an empty path"));
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  // The test never creates this folder, so its presence would mean that the program had fallen
  // back to the default place.
  EXPECT_FALSE(Files::Exists(home));
}

}  // namespace
}  // namespace ember
