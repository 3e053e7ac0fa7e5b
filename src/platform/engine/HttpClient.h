#pragma once

#include <functional>
#include <optional>
#include <string>

namespace eng {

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
