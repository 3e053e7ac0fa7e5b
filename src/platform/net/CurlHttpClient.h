#pragma once

#include <memory>

#include "engine/HttpClient.h"

namespace eng {

// Fetches http and https addresses over libcurl on one worker thread.
// Destroying it abandons running fetches at once; their callbacks never run.
std::unique_ptr<HttpClient> MakeCurlHttpClient(const HttpLimits& limits = {});

}  // namespace eng
