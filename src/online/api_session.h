#pragma once

#include <mutex>

#include "online/api_records.h"

namespace ember {

/// The login, which the frame loop shares with the requests in flight.
class ApiSession {
 public:
  struct Login {
    std::optional<std::string> token;
    std::optional<wire::UserObject> user;
  };

  Login Current() const {
    const std::lock_guard lock(mutex);
    return login;
  }

  void Replace(Login next) {
    const std::lock_guard lock(mutex);
    login = std::move(next);
  }

  bool SetUserId(const std::string& id) {
    const std::lock_guard lock(mutex);
    if (login.user) login.user->id = id;
    return login.user.has_value();
  }

 private:
  mutable std::mutex mutex;
  Login login;
};

}  // namespace ember
