#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace ember {

/// A port of this machine that takes up no connection: it listens with room for one in its queue, which a connection
/// of its own fills at once, so that anything else waits to connect until it gives up.
class UnansweredPort {
 public:
  UnansweredPort() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, any, size) != 0 || listen(listener, 0) != 0 || getsockname(listener, any, &size) != 0 ||
        connect(filler, any, size) != 0) {
      throw std::runtime_error("The unanswered port cannot be set up");
    }
    port = ntohs(address.sin_port);
  }
  UnansweredPort(const UnansweredPort&) = delete;
  UnansweredPort& operator=(const UnansweredPort&) = delete;
  ~UnansweredPort() {
    close(filler);
    close(listener);
  }

  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port); }

 private:
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int filler = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
};

}  // namespace ember
