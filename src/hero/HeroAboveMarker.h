#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Camera;
class SpriteRenderer;
}  // namespace eng

namespace Orvane {

// A small mark on the top edge of the view, level with the hero, while he is
// above that edge: a player who flapped too high sees where he is, and how
// near the edge of the field that ends the run, instead of losing sight of
// him. It warms from its own colour to the warning one as he climbs.
class HeroAboveMarker : public eng::Component {
 public:
  static constexpr const char* kTypeName = "HeroAboveMarker";

  eng::Ref<eng::GameObject> hero;
  // The camera whose top edge the mark sits on.
  eng::Ref<eng::GameObject> view;
  // How far below the top edge the mark's middle sits.
  float edgeInset = 0.4f;
  // How far above the top edge the hero is when the mark is all warning.
  float warningHeight = 1.0f;
  eng::Color warningColor{1.0f, 0.4f, 0.3f, 1.0f};
  // It beats faster as he climbs, up to this many times a second.
  float beatsPerSecond = 4.0f;

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Ref<eng::SpriteRenderer> renderer_;
  eng::Ref<eng::Camera> camera_;
  float beat_ = 0;  // turns of the beat so far
};

}  // namespace Orvane
