#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "enemies/GodsManager.h"
#include "enemies/HarpyScript.h"
#include "hero/PlayerScript.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "presentation/SpriteArrayScript.h"
#include "testkit/SoundKit.h"

namespace Orvane {

// Harpies, bolts and the gods in a scene of their own: a sound manager whose
// clips are named by their sound id, a run manager that only holds its fields
// (its frame step stays off), the hero standing still at the origin, the
// markers the enemies read, the bolt template and a disabled GodsManager.
class EnemyTestScene {
 public:
  static constexpr float kLeftLineX = -10;
  static constexpr float kHoverSpotX = 3;
  static constexpr float kLightningBottomY = -2;
  static constexpr float kLightningTopY = 4;
  static constexpr eng::Vec3 kBoltTemplatePosition{12, 0, 0.5f};

  explicit EnemyTestScene(uint64_t seed = 1);

  testkit::RecordingAudioDevice audio;
  eng::Scene scene;
  GameManager* manager = nullptr;
  PlayerScript* hero = nullptr;
  GodsManager* gods = nullptr;

  void Step(int frames = 1);
  int Played(SoundManager::SoundId id) const { return audio.Count(id); }

  using HarpyTuning = std::function<void(HarpyScript&)>;
  // A harpy with two wing frames, appearing at `position` as a spawned one does.
  HarpyScript* AddHarpy(eng::Vec3 position, const HarpyTuning& tune = {});
  SpriteArrayScript& WingsOf(const HarpyScript& harpy) const;
  std::vector<eng::GameObject*> Bolts() const { return scene.FindAllWithTag("Lightning"); }

 private:
  eng::Ref<eng::Transform> Marker(const char* name, eng::Vec3 position);
  std::shared_ptr<eng::Template> boltTemplate;
};

}  // namespace Orvane
