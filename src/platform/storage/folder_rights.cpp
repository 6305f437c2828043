#include "platform/storage/folder_rights.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace ember {
namespace {

constexpr size_t kFirstBuffer = 4096;
/// A group of more members than this would fill can be no one's alone anyway.
constexpr size_t kLargestBuffer = size_t{1} << 24;

/// Calls a reentrant lookup of the account databases with a buffer that grows until the entry fits. Whether it found
/// one; a lookup that fails is taken for none, which refuses the folder rather than trusting it.
template <typename Entry, typename Lookup>
bool Look(Entry& entry, std::vector<char>& buffer, const Lookup& lookup) {
  for (buffer.resize(kFirstBuffer); buffer.size() <= kLargestBuffer; buffer.resize(buffer.size() * 2)) {
    Entry* found = nullptr;
    const int error = lookup(&entry, buffer.data(), buffer.size(), &found);
    if (error != ERANGE) return error == 0 && found;
  }
  return false;
}

struct Account {
  std::string name;
  gid_t group;
};

std::optional<Account> AccountOf(uid_t user) {
  passwd entry{};
  std::vector<char> buffer;
  if (!Look(entry, buffer, [user](passwd* into, char* text, size_t size, passwd** found) {
        return getpwuid_r(user, into, text, size, found);
      })) {
    return std::nullopt;
  }
  return Account{entry.pw_name, entry.pw_gid};
}

/// Whether the group lists no member but the one of that name.
bool ListsOnly(gid_t group, const std::string& name) {
  struct group entry {};
  std::vector<char> buffer;
  if (!Look(entry, buffer, [group](struct group* into, char* text, size_t size, struct group** found) {
        return getgrgid_r(group, into, text, size, found);
      })) {
    return false;
  }
  for (char** member = entry.gr_mem; *member; ++member) {
    if (name != *member) return false;
  }
  return true;
}

/// Whether another user than the owner has the group as their first, which makes them a member unlisted.
bool IsAnotherUsersFirst(gid_t group, uid_t owner) {
  setpwent();
  passwd entry{};
  std::vector<char> buffer;
  bool found = false;
  while (!found && Look(entry, buffer, [](passwd* into, char* text, size_t size, passwd** next) {
    return getpwent_r(into, text, size, next);
  })) {
    found = entry.pw_gid == group && entry.pw_uid != owner;
  }
  endpwent();
  return found;
}

bool IsOwnersAlone(gid_t group, uid_t owner) {
  const std::optional<Account> account = AccountOf(owner);
  return account && account->group == group && ListsOnly(group, account->name) && !IsAnotherUsersFirst(group, owner);
}

}  // namespace

OtherChangers OtherChangersOf(const struct stat& folder, Place place) {
  if (folder.st_uid != 0 && folder.st_uid != geteuid()) return OtherChangers::Owner;
  if (place == Place::Above && (folder.st_mode & S_ISVTX) != 0) return OtherChangers::None;
  if ((folder.st_mode & S_IWOTH) != 0) return OtherChangers::Writers;
  if ((folder.st_mode & S_IWGRP) != 0 && !IsOwnersAlone(folder.st_gid, folder.st_uid)) return OtherChangers::Writers;
  return OtherChangers::None;
}

}  // namespace ember
