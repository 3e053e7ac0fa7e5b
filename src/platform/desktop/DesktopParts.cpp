/*
 * Forwards the two platform factory calls to the window backend and the curl HTTP client.
 */
#include "engine/PlatformParts.h"
#include "net/CurlHttpClient.h"

namespace eng {

std::unique_ptr<Backend> MakePlatformWindow(const BackendOptions& options, std::string& error) {
  return MakeWindowBackend(options, error);
}

std::unique_ptr<HttpClient> MakePlatformHttpClient() { return MakeCurlHttpClient(); }

}  // namespace eng
