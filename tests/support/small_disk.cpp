#include "support/small_disk.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <stdexcept>

#include "platform/paths.h"

namespace ember {
namespace {

/// A tmpfs is open to all unless told otherwise, and the game refuses a data folder that others may change.
constexpr const char* kMountOptions = "size=2m,mode=700";
/// Mounts the disk and launches the program on it twice; the launches share the pipe of commands. The pipe is opened
/// first, so that a failed mount ends the replies rather than leaving the test waiting to write.
constexpr const char* kLaunches =
    R"(exec < "$3" && mount -t tmpfs -o "$1" tmpfs "$2" && "$0" --data "$2" && exec "$0" --data "$2")";

}  // namespace

bool GameOnASmallDisk::CanMount(const std::string& folder) {
  return Process({"unshare", "--mount", "mount", "-t", "tmpfs", "-o", kMountOptions, "tmpfs", folder}).Wait() == 0;
}

GameOnASmallDisk::GameOnASmallDisk(const std::string& dataFolder)
    : process({"unshare", "--mount", "sh", "-c", kLaunches, ProgramFolder() + "/playtest", kMountOptions, dataFolder,
               MakePipe("in")},
              {}, MakePipe("out")),
      replies(pipes / "out"),
      commands(pipes / "in"),
      // unshare and sh exec in turn, so the process is in the namespace, and stays there across both launches.
      data(fmt::format("/proc/{}/root{}", process.Id(), dataFolder)) {}

nlohmann::json GameOnASmallDisk::Do(const nlohmann::json& request) {
  commands << request.dump() << std::endl;
  std::string reply;
  if (!std::getline(replies, reply)) throw std::runtime_error(request.dump() + " got no reply");
  nlohmann::json answer = nlohmann::json::parse(reply);
  if (!answer.value("ok", false)) throw std::runtime_error(request.dump() + " gave " + reply);
  return answer;
}

std::string GameOnASmallDisk::MakePipe(const std::string& name) const {
  if (mkfifo((pipes / name).c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
  return pipes / name;
}

}  // namespace ember
