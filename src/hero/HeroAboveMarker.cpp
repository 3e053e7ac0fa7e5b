/*
 * Compares the hero's height with the camera's top edge once per frame and, while he is above it,
 * turns the gap into one alarm value from 0 to 1 that drives the sprite's beat, size and colour.
 */
#include "hero/HeroAboveMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "hero/PlayerScript.h"

namespace Orvane {

namespace {

// How much the mark swells at the top of a beat.
constexpr float kBeatSwell = 0.15f;

}  // namespace

void HeroAboveMarker::Reflect(eng::FieldReader& f) {
  f.RequiredWith<PlayerScript>("hero", hero);
  f.RequiredWith<eng::Camera>("view", view);
  f.Field("edgeInset", edgeInset);
  f.Field("warningHeight", warningHeight);
  f.Field("warningColor", warningColor);
  f.Field("beatsPerSecond", beatsPerSecond);
  f.NeedsBeside<eng::SpriteRenderer>(*this);
}

void HeroAboveMarker::OnCreate() {
  renderer_ = gameObject().GetComponent<eng::SpriteRenderer>();
  camera_ = view->GetComponent<eng::Camera>();
  // Hidden until the first Update finds the hero above the edge.
  renderer_->SetEnabled(false);
}

void HeroAboveMarker::Update() {
  const eng::Vec3 at = hero->transform().position();
  const float top = view->transform().position().y + camera_->orthographicSize;
  const float above = at.y - top;
  renderer_->SetEnabled(above > 0);
  if (above <= 0) {
    beat_ = 0;
    return;
  }
  const float alarm = std::clamp(above / warningHeight, 0.0f, 1.0f);
  // Adding up turns frame by frame keeps the beat smooth while its rate changes. With the default
  // fields, a hero 0.5 above the edge gives alarm 0.5 and 4 * 0.75 = 3 beats a second.
  beat_ += beatsPerSecond * (0.5f + alarm / 2) * scene().DeltaTime();
  const float swell = 1 + kBeatSwell * alarm * std::sin(2 * eng::kPi * beat_);
  transform().SetPosition({at.x, top - edgeInset, transform().position().z});
  transform().SetLocalScale({swell, swell, 1});
  renderer_->color = eng::Lerp(eng::Color{}, warningColor, alarm);
}

}  // namespace Orvane
