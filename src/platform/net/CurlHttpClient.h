#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/HttpClient.h"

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

// Fetches http and https addresses over libcurl on one worker thread.
// Destroying it abandons running fetches at once; their callbacks never run.
std::unique_ptr<HttpClient> MakeCurlHttpClient(const HttpLimits& limits = {});

}  // namespace eng
