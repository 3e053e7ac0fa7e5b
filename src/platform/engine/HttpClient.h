#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace eng {

// How long and how much one fetch may take before it counts as failed. The
// defaults suit the small text files the game reads; tests shorten them.
struct HttpLimits {
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds totalTimeout{10000};
  // A link slower than this for the whole window is as good as dead.
  long lowSpeedBytesPerSecond = 100;
  std::chrono::seconds lowSpeedWindow{5};
  // A longer body is not a file of ours: the transfer stops as it passes this.
  std::size_t maxBodyBytes = 4096;
};

// How a fetch ended: the body of the response, or no text when it failed for
// any reason (no network, unknown host, refused, an HTTP error status, too
// slow, too long).
using FetchDone = std::function<void(std::optional<std::string> text)>;

// HTTP GET in the background. A fetch never blocks a frame: the frame loop
// calls Poll once per game frame, and only there, on the main thread, do
// finished fetches report.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts fetching `url`; `done` runs inside a later Poll, exactly once,
  // unless the client is destroyed first. The asker may be gone by then, so
  // `done` should hold shared state or handles, never raw pointers.
  virtual void Get(const std::string& url, FetchDone done) = 0;
  // Reports the fetches that ended since the last call.
  virtual void Poll() = 0;
};

}  // namespace eng
