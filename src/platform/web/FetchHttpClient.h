#pragma once

#include <memory>

#include "engine/HttpClient.h"

namespace eng {

// Fetches http and https addresses with the browser's own requests, within
// the same limits as the desktop's client. The browser has no separate
// connect or low-speed timeout: the total one covers both. Destroying it
// abandons running fetches; their callbacks never run.
std::unique_ptr<HttpClient> MakeFetchHttpClient(const HttpLimits& limits = {});

}  // namespace eng
