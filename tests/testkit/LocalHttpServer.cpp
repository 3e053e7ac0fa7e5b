/*
 * Answers HTTP requests on the loopback address from a background thread, in the one manner chosen
 * at construction. The socket is already listening when the thread starts, so a client may connect
 * as soon as the constructor returns. Every wait is a short poll followed by a look at
 * `stopping_`, which is how the destructor ends the thread even while a client is idle.
 */
#include "testkit/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace eng::nettest {

namespace {

constexpr int kSliceMs = 10;

// Leaves the port at 0 so that the system picks a free one, then reads the choice back into
// `port`. The caller owns the returned socket.
int BoundSocket(uint16_t& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket for the test server");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    throw std::runtime_error("cannot bind the test server to 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return fd;
}

// Also true when poll reports an error or hang-up; the recv or send that follows then finds out.
bool Ready(int fd, short events) {
  pollfd p{fd, events, 0};
  return poll(&p, 1, kSliceMs) > 0;
}

}  // namespace

ServerManner ServerManner::Reply(int status, const std::string& body) {
  ServerManner m;
  // For the body "hello" this states a length of 5. The blank line is left to Handle.
  m.head = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Type: text/plain\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
  m.body = body;
  return m;
}

LocalHttpServer::LocalHttpServer(ServerManner manner) : manner_(std::move(manner)) {
  listener_ = BoundSocket(port_);
  if (listen(listener_, 4) != 0) {
    // The destructor does not run when the constructor throws.
    close(listener_);
    throw std::runtime_error("the test server cannot listen");
  }
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  // Joined before the close, so the thread never uses a closed listener.
  thread_.join();
  close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve() {
  while (!stopping_) {
    if (!Ready(listener_, POLLIN)) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Handle(connection);
    close(connection);
  }
}

void LocalHttpServer::Handle(int connection) {
  if (!ReadRequest(connection)) return;
  if (manner_.kind == ServerManner::Kind::Silent) {
    HoldOpen(connection);
    return;
  }
  const bool sent = Send(connection, manner_.head + "\r\n" +
                                         (manner_.kind == ServerManner::Kind::Answer ? manner_.body : ""));
  if (!sent || manner_.kind == ServerManner::Kind::Answer) return;
  const std::string more(1024, '7');
  // Send does the work in the condition and returns false once the client leaves or the server
  // stops.
  while (Send(connection, more)) {
  }
}

bool LocalHttpServer::ReadRequest(int connection) {
  std::string request;
  char buffer[4096];
  while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
    if (!Ready(connection, POLLIN)) continue;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    request.append(buffer, static_cast<size_t>(n));
  }
  return !stopping_;
}

void LocalHttpServer::HoldOpen(int connection) {
  char buffer[256];
  while (!stopping_) {
    if (Ready(connection, POLLIN) && recv(connection, buffer, sizeof buffer, 0) <= 0) {
      clientHungUp_ = true;
      return;
    }
  }
}

bool LocalHttpServer::Send(int connection, std::string data) {
  while (!stopping_ && !data.empty()) {
    if (!Ready(connection, POLLOUT)) continue;
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // process.
    const ssize_t n = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0) {
      clientHungUp_ = true;
      return false;
    }
    // send may take only part of the data; the rest goes in the next round.
    data.erase(0, static_cast<size_t>(n));
  }
  return data.empty();
}

uint16_t RefusingPort() {
  uint16_t port = 0;
  // Closing the socket at once leaves a port number that was free a moment ago.
  close(BoundSocket(port));
  return port;
}

}  // namespace eng::nettest
