#include "core/pilot/ArgusPilot.h"

#include <algorithm>
#include <cmath>

#include "core/Tags.h"
#include "enemies/argus/ArgusEyeScript.h"
#include "enemies/argus/ArgusManagerScript.h"
#include "engine/Collider.h"
#include "engine/Scene.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

namespace {

// The pilot's flaps keep the hero bobbing in a band about this far above
// the height it aims for, this tall either side of its middle.
constexpr float kSteerBias = 0.75f;
constexpr float kSteerSwing = 0.45f;
// The middles of that band that keep the hero off the edges of the field.
constexpr float kLowest = -3.4f;
constexpr float kHighest = 4.3f;
// Half a beam, half the hero, his swing and a little room.
constexpr float kBeamClearance = 0.24f + 0.4f + kSteerSwing + 0.15f;
// Further than this from an eye is as good as anywhere.
constexpr float kEnough = 2.0f;
constexpr float kStep = 0.05f;
// The hero's gravity: 0.27 units per second, every frame.
constexpr float kFall = 0.27f * 60;
// An eye stays shut this long before it fires; the pilot expects the beam a
// little early.
constexpr float kShutSeconds = 0.5f;
constexpr float kEarly = 2.0f / 60;

struct Line {
  float y;
  bool dangerous;  // shut and swelling, or firing
};

}  // namespace

bool ArgusPilot::Look(eng::Scene& scene) {
  const eng::GameObject* argus = scene.FindWithTag(tags::kArgus);
  if (!argus) {
    eyes_.clear();
    return false;
  }
  frameSeconds_ = scene.DeltaTime();
  std::vector<ArgusEyeScript*> scripts;
  argus->GetComponentsInChildren(scripts);
  eyes_.resize(scripts.size());
  for (size_t i = 0; i < scripts.size(); ++i) {
    const ArgusEyeScript& script = *scripts[i];
    Eye& eye = eyes_[i];
    if (eye.object.Get() != &script.gameObject()) eye = Eye{&script.gameObject(), script.laser};
    eye.y[2] = eye.y[1];
    eye.y[1] = eye.y[0];
    eye.y[0] = script.transform().position().y;
    eye.framesSeen += 1;
    const auto* look = script.gameObject().GetComponent<SpriteArrayScript>();
    const int shown = look ? look->shownIndex() : ArgusEyeScript::kFrameOpen;
    eye.framesShut = shown == ArgusEyeScript::kFrameShut ? eye.framesShut + 1 : 0;
    eye.framesFiring = shown == ArgusEyeScript::kFrameFiring ? eye.framesFiring + 1 : 0;
    eye.beamSeconds = script.laserDurationMax;
  }
  return true;
}

float ArgusPilot::Speed(const Eye& eye) const {
  if (eye.framesSeen < 3) return 0;
  return (eye.y[0] - eye.y[2]) / (2 * frameSeconds_) + Acceleration(eye) * frameSeconds_;
}

float ArgusPilot::Acceleration(const Eye& eye) const {
  if (eye.framesSeen < 3) return 0;
  return (eye.y[0] - 2 * eye.y[1] + eye.y[2]) / (frameSeconds_ * frameSeconds_);
}

void ArgusPilot::AddBeams(std::vector<pilot::Hazard>& hazards) const {
  eng::WorldShape beam;
  for (const Eye& eye : eyes_) {
    const eng::GameObject* laser = eye.laser.Get();
    if (!laser) continue;
    const float v = Speed(eye), a = Acceleration(eye);
    if (eye.framesFiring > 0) {
      for (pilot::Hazard& h : hazards) {
        if (h.object != laser) continue;
        h.minVelocity = h.maxVelocity = {0, v};
        h.acceleration = {0, a};
        h.until = eye.beamSeconds - static_cast<float>(eye.framesFiring) * frameSeconds_ + kEarly;
      }
    } else if (eye.framesShut > 0) {
      const eng::Collider* collider = laser->GetComponent<eng::Collider>();
      if (!collider) continue;
      collider->ComputeWorldShape(beam);
      pilot::Hazard h{beam.min, beam.max, {0, v}, {0, v}, {0, a}};
      h.from = std::max(0.0f, kShutSeconds - static_cast<float>(eye.framesShut) * frameSeconds_ - kEarly);
      h.until = h.from + eye.beamSeconds + kEarly;
      hazards.push_back(h);
    }
  }
}

float ArgusPilot::TargetHeight(eng::Scene& scene, float heroY, float heroSpeed) const {
  const eng::GameObject* argus = scene.FindWithTag(tags::kArgus);
  const ArgusManagerScript* manager = argus->GetComponent<ArgusManagerScript>();
  const ArgusState state = manager ? manager->argusState : ArgusState::PUSH_OUT_INIT;
  const bool split = state >= ArgusState::PAUSE_INIT;
  std::vector<Line> lines;
  if (state >= ArgusState::PAUSE_INIT && state < ArgusState::SEPARATE_CLEANUP) {
    // While he pauses and splits, the pilot already keeps off where the
    // eyes are going: his spot, and the split's distance above and below.
    const eng::GameObject* spot = scene.FindWithTag(tags::kPhoenixEnter);
    const float c = spot ? spot->transform().position().y : argus->transform().position().y;
    const float d = manager->finalDistanceOfEyeball;
    lines = {{c, false}, {c + d, false}, {c - d, false}};
  } else {
    for (const Eye& eye : eyes_) lines.push_back({eye.y[0], eye.framesShut + eye.framesFiring > 0});
  }
  float lowestEye = kHighest, highestEye = kLowest;
  for (const Line& e : lines) lowestEye = std::min(lowestEye, e.y), highestEye = std::max(highestEye, e.y);

  // Heights are those of the middle of the hero's band from here on. He is
  // judged by where his speed takes him: a flap stops a fall at once, but
  // only gravity stops a climb.
  const float climb = heroSpeed > 0 ? heroSpeed * heroSpeed / (2 * kFall) : 0.0f;
  const float here = heroY + climb;
  float best = std::clamp(here, kLowest, kHighest), bestScore = -1e9f;
  for (float b = kLowest; b <= kHighest + 1e-4f; b += kStep) {
    float fromDanger = kEnough, fromAny = kEnough;
    float score = -0.05f * std::abs(b - here);
    for (const Line& e : lines) {
      const float d = std::abs(b - e.y);
      fromAny = std::min(fromAny, d);
      // Going through the line of an eye about to fire, or firing, is never
      // worth it: a hero in its way leaves it on the side he is heading for.
      // Through another eye's line only for a clearly better place, since
      // that eye may shut while he is on it.
      if ((b - e.y) * (here - e.y) < 0) score -= e.dangerous ? 20.0f : 1.0f;
      if (e.dangerous) fromDanger = std::min(fromDanger, d);
    }
    score += 2 * fromDanger + fromAny;
    if (fromDanger < kBeamClearance) score -= 10;
    // Once the eyes have split, a beam beyond the outermost eyes can sweep
    // the hero against the edge of the field.
    if (split && (b < lowestEye || b > highestEye)) score -= 3.0f;
    if (score > bestScore) best = b, bestScore = score;
  }
  return best - kSteerBias;
}

}  // namespace Orvane
