#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/PlatformDialogs.h"
#include "engine/Backend.h"
#include "engine/HttpClient.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "services/LocalGameServices.h"

namespace eng {

// Everything one launch holds, in the order it must be torn down.
struct Session {
  std::unique_ptr<Backend> backend;
  std::unique_ptr<PreferenceStore> prefs;
  // Outlives the scene that asks it; going abandons running fetches at once.
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<PlatformDialogs> dialogs;
  std::unique_ptr<LocalGameServices> gameServices;
  std::unique_ptr<Scene> scene;
};

// Opens the backend, the saved data and the services the command line asks
// for, and an empty scene wired to them. False with the reason in `error`.
bool OpenSession(const CommandLine& cli, Session& s, std::string& error);

// Reads the command line's scene file from the asset folder (the one given,
// else the one beside the executable, else the one built in) and starts it.
bool LoadScene(const CommandLine& cli, const char* argv0, Scene& scene, std::string& error);

}  // namespace eng
