#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "enemies/argus/ArgusEyeScript.h"
#include "enemies/argus/ArgusManagerScript.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "testkit/GameScene.h"

namespace Orvane::argustest {

// Argus as the game makes him, from the game's own template, in a scene of
// his own: a run manager that only holds its fields (its frame step stays
// off, so no stage ends by itself), an ARCADE run, the hero idle far to the
// left, the bosses' spot, and a sound manager whose clips last a second.
class ArgusScene : public testkit::GameScene {
 public:
  static constexpr eng::Vec3 kSpot{4.6f, 0.4f, 0};

  explicit ArgusScene(uint64_t seed = 1);
  using GameScene::StepUntil;

  ArgusManagerScript* argus = nullptr;
  std::array<ArgusEyeScript*, 3> eyes{};
  std::array<eng::GameObject*, 3> lasers{};

  // Makes Argus with his template's values, changed by `tuning` (fields of
  // his ArgusManagerScript), and a stage of `lasers` lasers.
  void Spawn(int32_t lasers, const nlohmann::json& tuning = nlohmann::json::object());
  // Steps until Argus is in `state`; false if not within `limit` frames.
  bool StepUntil(ArgusState state, int limit = 2000);
  bool Gone() const { return scene.FindWithTag("Argus") == nullptr; }
  eng::SpriteRenderer& RendererOf(int eye) const;
  const eng::Template& ArgusTemplate() const { return *template_; }

 private:
  std::shared_ptr<eng::Template> copy_;
  const eng::Template* template_ = nullptr;
};

}  // namespace Orvane::argustest
