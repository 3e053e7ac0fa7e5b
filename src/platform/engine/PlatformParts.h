#pragma once

#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/HttpClient.h"

namespace eng {

// What the desktop and a web page do differently, made by the one platform
// library the build links (desktop/ or web/).

// The window the game plays in: the desktop's own, or the page's canvas.
std::unique_ptr<Backend> MakePlatformWindow(const BackendOptions& options, std::string& error);
// Fetches with HttpLimits' defaults: libcurl on the desktop, the browser's
// fetch in a page.
std::unique_ptr<HttpClient> MakePlatformHttpClient();

}  // namespace eng
