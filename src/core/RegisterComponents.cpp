/*
 * Enters the game's component types, from the run manager and the hero to bosses, screens and
 * saved data, in the engine's shared registry, so it has to run before scene data that uses them
 * is read. A new component needs its include and its own Add line here.
 */
#include "core/RegisterComponents.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "enemies/argus/ArgusEyeScript.h"
#include "enemies/argus/ArgusManagerScript.h"
#include "enemies/GodsManager.h"
#include "enemies/chimera/ChimeraScript.h"
#include "enemies/dragon/DragonManagerScript.h"
#include "enemies/dragon/DragonScript.h"
#include "enemies/fireball/Fireball.h"
#include "enemies/HarpyScript.h"
#include "enemies/LightningScript.h"
#include "enemies/medusa/MedusaScript.h"
#include "enemies/phoenix/PhoenixScript.h"
#include "hero/HeroAboveMarker.h"
#include "hero/OrvanePet.h"
#include "hero/PillarScript.h"
#include "hero/PlayerScript.h"
#include "persistence/GameConfig.h"
#include "persistence/SaveGame.h"
#include "engine/ComponentRegistry.h"
#include "presentation/ImageArrayScript.h"
#include "presentation/MyTween.h"
#include "presentation/SpriteArrayScript.h"
#include "screens/ArcadeIntro.h"
#include "screens/GameStartScreenManager.h"
#include "screens/InterfaceManager.h"
#include "screens/PauseScreen.h"
#include "screens/PetUnlockScreen.h"
#include "screens/RunInfoHud.h"
#include "screens/StartScreenSettings.h"

namespace Orvane {

void RegisterGameComponents() {
  // Held by reference so that the types land in the shared registry and not in a local copy.
  auto& registry = eng::ComponentRegistry::Instance();
  // Add gets the type as its template argument and nothing else, so no name or object is passed
  // along.
  registry.Add<Orvane::SoundManager>();
  registry.Add<Orvane::SpriteArrayScript>();
  registry.Add<Orvane::ImageArrayScript>();
  registry.Add<Orvane::MyTween>();
  registry.Add<Orvane::PlayerScript>();
  registry.Add<Orvane::OrvanePet>();
  registry.Add<Orvane::HeroAboveMarker>();
  registry.Add<Orvane::PillarScript>();
  registry.Add<Orvane::InterfaceManager>();
  registry.Add<Orvane::GameStartScreenManager>();
  registry.Add<Orvane::StartScreenSettings>();
  registry.Add<Orvane::RunInfoHud>();
  registry.Add<Orvane::ArcadeIntro>();
  registry.Add<Orvane::PetUnlockScreen>();
  registry.Add<Orvane::PauseScreen>();
  registry.Add<Orvane::GameManager>();
  registry.Add<Orvane::HarpyScript>();
  registry.Add<Orvane::LightningScript>();
  registry.Add<Orvane::GodsManager>();
  registry.Add<Orvane::MedusaScript>();
  registry.Add<Orvane::Fireball>();
  registry.Add<Orvane::PhoenixScript>();
  // A boss made of several objects needs a line for each script: one for the manager, whose state
  // the stage rules read and set, and one for its parts.
  registry.Add<Orvane::DragonManagerScript>();
  registry.Add<Orvane::DragonScript>();
  // ArgusPilot looks for the eye scripts among the children of the object that holds this manager.
  registry.Add<Orvane::ArgusManagerScript>();
  registry.Add<Orvane::ArgusEyeScript>();
  registry.Add<Orvane::ChimeraScript>();
  registry.Add<Orvane::SaveGame>();
  registry.Add<Orvane::GameConfig>();
}

}  // namespace Orvane
