#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace eng::nettest {

// How the server treats each connection.
struct ServerManner {
  enum class Kind {
    Answer,   // reads the request, sends `head` and `body`, closes
    Silent,   // reads the request and never answers
    Endless,  // sends `head`, then body bytes until the client hangs up
  };
  Kind kind = Kind::Answer;
  std::string head;  // status line and headers, without the blank line
  std::string body;

  // A complete answer with its length stated.
  static ServerManner Reply(int status, const std::string& body);
};

// An HTTP server on 127.0.0.1 at a port of its own, one connection at a
// time, in a thread that checks for shutdown every few milliseconds.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(ServerManner manner);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path = "/config/ads.txt") const;
  // The client closed a connection the server still meant to write to or hold.
  bool ClientHungUp() const { return clientHungUp_; }

 private:
  void Serve();
  void Handle(int connection);
  // Each gives up when the server stops; false then, or when the client left.
  bool ReadRequest(int connection);
  void HoldOpen(int connection);
  bool Send(int connection, std::string data);

  ServerManner manner_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> clientHungUp_{false};
  std::thread thread_;
};

// A local port where nothing listens.
uint16_t RefusingPort();

}  // namespace eng::nettest
