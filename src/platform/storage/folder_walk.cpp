#include "platform/storage/folder_walk.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <stdexcept>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/storage/folder_rights.h"

namespace ember {
namespace {

/// As many as the kernel follows in one path.
constexpr int kMostLinks = 40;

struct Name {
  std::string text;
  /// Of the path as given, where a missing folder is made, rather than of a link's target.
  bool given;
};

/// A folder on the way that cannot be opened or looked in: the walk's message.
struct Unreached : std::runtime_error {
  using runtime_error::runtime_error;
};

class Walk {
 public:
  Walk(const std::string& path, bool checked) : path(path), checked(checked) {}

  std::unique_ptr<Descriptor> Run();

 private:
  /// How the walk names the path: as the option that chose it, or as the game's own.
  std::string Called() const { return checked ? "--data " + path : "the data folder " + path; }
  std::string Next(const Name& name) const { return (std::filesystem::path(atPath) / name.text).string(); }

  void Push(const std::string& text, bool given);
  void Enter(std::unique_ptr<Descriptor> folder, std::string real, const Name& name);
  void CheckHere() const;
  void Make(const Name& name);
  void Follow(const Descriptor& link, const struct stat& status, const Name& name);
  [[noreturn]] void CannotOpen(const Name& name, int error) const;
  [[noreturn]] void NoFolder() const { throw std::runtime_error(fmt::format("{}: expected a folder", Called())); }

  const std::string& path;
  const bool checked;
  std::deque<Name> names;
  int links = 0;
  /// The folder that the walk stands in, and its real path, where the links lead.
  std::unique_ptr<Descriptor> at;
  std::string atPath;
  struct stat atStatus {};
};

void Walk::Push(const std::string& text, bool given) {
  std::deque<Name> parts;
  for (const auto& part : std::filesystem::path(text).relative_path()) parts.push_back({part.string(), given});
  names.insert(names.begin(), parts.begin(), parts.end());
}

void Walk::Enter(std::unique_ptr<Descriptor> folder, std::string real, const Name& name) {
  if (folder->number < 0 || fstat(folder->number, &atStatus) != 0) CannotOpen(name, errno);
  at = std::move(folder);
  atPath = std::move(real);
}

/// The folder is looked in for the next name, which others who may change the folder could put in place.
void Walk::CheckHere() const {
  if (!checked) return;
  const OtherChangers changers = OtherChangersOf(atStatus, Place::Above);
  if (changers == OtherChangers::None) return;
  throw std::runtime_error(
      fmt::format("{}: the folder {} above it {}, who could put a folder of theirs in its place", Called(), atPath,
                  changers == OtherChangers::Owner ? "belongs to another user" : "may be changed by other users"));
}

void Walk::Make(const Name& name) {
  if (!name.given) NoFolder();
  if (mkdirat(at->number, name.text.c_str(), Files::kPrivateFolder) == 0) {
    // The umask may have taken rights from the owner, as it may from others. Changed by the way through a
    // descriptor, as a folder that its owner may not read cannot be opened to be changed.
    const Descriptor made(at->number, name.text, O_PATH | O_NOFOLLOW | O_DIRECTORY);
    if (made.number >= 0 && chmod(PathThrough(made.number).c_str(), Files::kPrivateFolder) == 0) return;
  } else if (errno == EEXIST) {
    // Another made it in between, and the next look finds it.
    return;
  }
  throw FolderUnmade(fmt::format("Cannot create the data folder {}: {}", path, std::strerror(errno)));
}

void Walk::Follow(const Descriptor& link, const struct stat& status, const Name& name) {
  if ((atStatus.st_mode & S_ISVTX) != 0 && status.st_uid != 0 && status.st_uid != geteuid() &&
      status.st_uid != atStatus.st_uid) {
    throw std::runtime_error(fmt::format(
        "{}: the link {} in a sticky folder belongs to another user, who could put one of theirs in its place",
        Called(), Next(name)));
  }
  if (++links > kMostLinks) CannotOpen(name, ELOOP);
  char target[PATH_MAX];
  const ssize_t length = readlinkat(link.number, "", target, sizeof target);
  if (length < 0) CannotOpen(name, errno);
  if (static_cast<size_t>(length) == sizeof target) CannotOpen(name, ENAMETOOLONG);
  const std::string text(target, length);
  Push(text, false);
  if (text.starts_with('/')) Enter(std::make_unique<Descriptor>("/", O_PATH | O_DIRECTORY), "/", name);
}

void Walk::CannotOpen(const Name& name, int error) const {
  // The data folder itself is named by the option alone.
  const std::string what = names.empty() ? "" : " " + Next(name) + " above it";
  throw Unreached(fmt::format("{}: cannot open the folder{}: {}", Called(), what, std::strerror(error)));
}

std::unique_ptr<Descriptor> Walk::Run() try {
  std::error_code unknown;
  const std::string working = path.starts_with('/') ? "" : std::filesystem::current_path(unknown).string();
  if (unknown) throw Unreached(fmt::format("{}: cannot open the folder: {}", Called(), unknown.message()));
  Push(working.empty() ? path : working + "/" + path, true);
  Enter(std::make_unique<Descriptor>("/", O_PATH | O_DIRECTORY), "/", {"/", true});
  while (!names.empty()) {
    const Name name = std::move(names.front());
    names.pop_front();
    if (name.text == "." || name.text.empty()) continue;
    // No one can put anything in the place of a folder's parent.
    if (name.text == "..") {
      Enter(std::make_unique<Descriptor>(at->number, "..", O_PATH | O_DIRECTORY),
            std::filesystem::path(atPath).parent_path().string(), name);
      continue;
    }
    CheckHere();
    // O_DIRECTORY lets an automounted folder be mounted; a link or a file is then opened as itself.
    auto next = std::make_unique<Descriptor>(at->number, name.text, O_PATH | O_NOFOLLOW | O_DIRECTORY);
    if (next->number < 0 && (errno == ENOTDIR || errno == ELOOP))
      next = std::make_unique<Descriptor>(at->number, name.text, O_PATH | O_NOFOLLOW);
    if (next->number < 0 && errno == ENOENT) {
      Make(name);
      names.push_front(name);
      continue;
    }
    struct stat status {};
    if (next->number < 0 || fstat(next->number, &status) != 0) CannotOpen(name, errno);
    if (S_ISLNK(status.st_mode)) {
      Follow(*next, status, name);
    } else if (S_ISDIR(status.st_mode)) {
      Enter(std::move(next), Next(name), name);
    } else {
      NoFolder();
    }
  }
  return std::move(at);
} catch (const Unreached& error) {
  // The game's own folder plays on without saving, as where it cannot be made.
  if (checked) throw std::runtime_error(error.what());
  throw FolderUnmade(error.what());
}

}  // namespace

std::unique_ptr<Descriptor> WalkToFolder(const std::string& path, bool checked) { return Walk(path, checked).Run(); }

}  // namespace ember
