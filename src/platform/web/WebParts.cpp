/*
 * Supplies the web build's platform parts: the window backend wrapped in the browser one, or null
 * without a canvas, and the fetch client.
 */
#include "engine/PlatformParts.h"
#include "web/BrowserBackend.h"
#include "web/FetchHttpClient.h"

namespace eng {

std::unique_ptr<Backend> MakePlatformWindow(const BackendOptions& options, std::string& error) {
  std::unique_ptr<Backend> canvas = MakeWindowBackend(options, error);
  if (!canvas) return nullptr;
  return MakeBrowserBackend(std::move(canvas));
}

std::unique_ptr<HttpClient> MakePlatformHttpClient() { return MakeFetchHttpClient(); }

}  // namespace eng
