#pragma once

#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "hero/PlayerScript.h"
#include "engine/Collider.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "presentation/SpriteArrayScript.h"
#include "testkit/SoundKit.h"

namespace Orvane {

// The hero in a scene of his own: a sound manager whose clips are named by
// their sound id, a run manager that only holds the run's fields (its own
// frame step stays off, so tests set its state by hand), the death-fall
// marker at y = -10 and the hero at the origin with wings, renderer and a
// unit-square collider.
class HeroTestScene {
 public:
  using Tuning = std::function<void(PlayerScript&)>;
  explicit HeroTestScene(const Tuning& tune = {});

  testkit::RecordingAudioDevice audio;
  eng::Scene scene;
  GameManager* manager = nullptr;
  PlayerScript* hero = nullptr;
  SpriteArrayScript* wings = nullptr;
  eng::SpriteRenderer* renderer = nullptr;
  eng::PolygonCollider* collider = nullptr;
  eng::GameObject* deadBottom = nullptr;

  void Step(int frames = 1);
  // How often the sound has been started so far.
  int Played(SoundManager::SoundId id) const { return audio.Count(id); }
  // A new live object with a unit box trigger, at `position`.
  eng::GameObject* SpawnZone(const std::string& tag, eng::Vec3 position);
  // A zone with the tag on top of the hero for one frame, then gone.
  void Touch(const std::string& tag);
  eng::Vec3 HeroPosition() const { return hero->transform().position(); }
};

}  // namespace Orvane
