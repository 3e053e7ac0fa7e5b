#include "core/pilot/ArgusPilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Tags.h"
#include "enemies/argus/ArgusEyeScript.h"
#include "enemies/argus/ArgusManagerScript.h"
#include "engine/Scene.h"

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

struct Eye {
  float y;
  bool dangerous;  // shut and swelling, or firing
};

}  // namespace

std::optional<float> ArgusTargetHeight(eng::Scene& scene, float heroY, float heroSpeed) {
  const eng::GameObject* argus = scene.FindWithTag(tags::kArgus);
  if (!argus) return std::nullopt;
  std::vector<ArgusEyeScript*> scripts;
  argus->GetComponentsInChildren(scripts);
  const ArgusManagerScript* manager = argus->GetComponent<ArgusManagerScript>();
  const ArgusState state = manager ? manager->argusState : ArgusState::PUSH_OUT_INIT;
  const bool split = state >= ArgusState::PAUSE_INIT;
  std::vector<Eye> eyes;
  if (state >= ArgusState::PAUSE_INIT && state < ArgusState::SEPARATE_CLEANUP) {
    // While he pauses and splits, the pilot already keeps off where the
    // eyes are going: his spot, and the split's distance above and below.
    const eng::GameObject* spot = scene.FindWithTag(tags::kPhoenixEnter);
    const float c = spot ? spot->transform().position().y : argus->transform().position().y;
    const float d = manager->finalDistanceOfEyeball;
    eyes = {{c, false}, {c + d, false}, {c - d, false}};
  } else {
    for (const ArgusEyeScript* eye : scripts)
      eyes.push_back({eye->transform().position().y, eye->State() != ArgusEyeState::WAIT});
  }
  float lowestEye = kHighest, highestEye = kLowest;
  for (const Eye& e : eyes) lowestEye = std::min(lowestEye, e.y), highestEye = std::max(highestEye, e.y);

  // Heights are those of the middle of the hero's band from here on. He is
  // judged by where his speed takes him: a flap stops a fall at once, but
  // only gravity stops a climb.
  const float climb = heroSpeed > 0 ? heroSpeed * heroSpeed / (2 * kFall) : 0.0f;
  const float here = heroY + climb;
  float best = std::clamp(here, kLowest, kHighest), bestScore = -1e9f;
  for (float b = kLowest; b <= kHighest + 1e-4f; b += kStep) {
    float fromDanger = kEnough, fromAny = kEnough;
    float score = -0.05f * std::abs(b - here);
    for (const Eye& e : eyes) {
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
