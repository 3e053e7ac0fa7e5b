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

// The pilot's flaps keep the hero bobbing about this far above the height
// it aims for.
constexpr float kSteerBias = 0.55f;
// The heights of his middle that keep him off the edges of the field.
constexpr float kLowest = -4.65f;
constexpr float kHighest = 4.95f;
// Half a swollen beam, half the hero and a little: his middle must be this
// far from a line.
constexpr float kBeamClearance = 0.24f + 0.46f + 0.08f;
// The gaps are judged over this long, at this step; the hero aims for the
// middle a gap will have this soon. Before the split the eyes turn on their
// ring, which only the next moments of their flight tell.
constexpr float kLookSeconds = 2.0f;
constexpr float kLookStep = 0.25f;
constexpr float kAimSeconds = 0.3f;
constexpr float kRingLookSeconds = 0.5f;
// A gap by the edge of the field has one way out, and the eye on it may
// shut and fire for a second and a half: it must stay open that much longer.
constexpr float kOneWayOutSeconds = 1.6f;
// More room than this in a gap is as good as any; with less than the
// second he cannot bob there, only fly through.
constexpr float kEnough = 2.0f;
constexpr float kCramped = 1.1f;
constexpr float kCrampedCost = 3.0f;
// Per unit the hero must fly to reach a gap, and for each line he must
// cross: never one about to fire or firing, since he would be in its way.
constexpr float kTravelWeight = 0.1f;
constexpr float kCrossOpen = 0.3f;
constexpr float kCrossDanger = 20.0f;
// The gap taken last frame is kept unless another is better by this much.
constexpr float kKeepGap = 0.5f;
// The hero's gravity: 0.27 units per second, every frame.
constexpr float kFall = 0.27f * 60;
// An eye stays shut this long before it fires; the pilot expects the beam a
// little early.
constexpr float kShutSeconds = 0.5f;
constexpr float kEarly = 2.0f / 60;
// Once split, each eye swings this far either side of its own height.
constexpr float kSwing = 1.0f;
// Where the split sends each eye, in split distances from his spot.
constexpr std::array<float, 3> kSplitPlaces{0, 1, -1};

}  // namespace

bool ArgusPilot::Look(eng::Scene& scene) {
  const eng::GameObject* argus = scene.FindWithTag(tags::kArgus);
  if (!argus) {
    eyes_.clear();
    fired_ = false;
    gap_ = kNoGap;
    return false;
  }
  frameSeconds_ = scene.DeltaTime();
  const auto* manager = argus->GetComponent<ArgusManagerScript>();
  const ArgusState state = manager ? manager->argusState : ArgusState::PUSH_OUT_INIT;
  split_ = state >= ArgusState::MAIN_ATTACK_STATE_INIT;
  splitting_ = state >= ArgusState::PAUSE_INIT && state < ArgusState::SEPARATE_CLEANUP;
  const eng::GameObject* spot = scene.FindWithTag(tags::kPhoenixEnter);
  splitCentre_ = (spot ? spot->transform() : argus->transform()).position().y;
  splitApart_ = manager ? manager->finalDistanceOfEyeball : 0;

  std::vector<ArgusEyeScript*> scripts;
  argus->GetComponentsInChildren(scripts);
  eyes_.resize(std::min(scripts.size(), kEyes));
  for (size_t i = 0; i < eyes_.size(); ++i) {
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
    fired_ = fired_ || eye.framesFiring > 0;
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

float ArgusPilot::HeightAt(const Eye& eye, float t) const {
  const float v = Speed(eye), a = Acceleration(eye);
  if (!split_) return eye.y[0] + v * t + a * t * t / 2;
  // A swing of known reach: its pace and where it is in it follow from the
  // eye's speed and how that speed changes.
  const float omega2 =
      (v * v + std::sqrt(v * v * v * v + 4 * a * a * kSwing * kSwing)) / (2 * kSwing * kSwing);
  if (omega2 <= 0) return eye.y[0];
  const float omega = std::sqrt(omega2);
  const float offset = std::clamp(-a / omega2, -kSwing, kSwing);
  const float phase = std::atan2(offset / kSwing, v / (omega * kSwing));
  return eye.y[0] - offset + kSwing * std::sin(phase + omega * t);
}

ArgusPilot::Lines ArgusPilot::LinesAt(float t) const {
  Lines lines;
  for (const Eye& eye : eyes_) {
    const size_t i = lines.count++;
    lines.y[i] = splitting_ ? splitCentre_ + splitApart_ * kSplitPlaces[i] : HeightAt(eye, t);
    lines.dangerous[i] = eye.framesShut + eye.framesFiring > 0;
  }
  for (size_t i = 1; i < lines.count; ++i)
    for (size_t j = i; j > 0 && lines.y[j] < lines.y[j - 1]; --j) {
      std::swap(lines.y[j], lines.y[j - 1]);
      std::swap(lines.dangerous[j], lines.dangerous[j - 1]);
    }
  return lines;
}

namespace {

float LowEdge(const auto& lines, size_t gap) {
  return gap == 0 ? kLowest : lines.y[gap - 1] + kBeamClearance;
}

float HighEdge(const auto& lines, size_t gap) {
  return gap == lines.count ? kHighest : lines.y[gap] - kBeamClearance;
}

}  // namespace

float ArgusPilot::Room(size_t gap, float seconds) const {
  float room = kEnough;
  for (float t = 0; t <= seconds + 1e-4f; t += kLookStep) {
    const Lines lines = LinesAt(t);
    room = std::min(room, HighEdge(lines, gap) - LowEdge(lines, gap));
  }
  return room;
}

float ArgusPilot::TargetHeight(float heroY, float heroSpeed) {
  // The hero is judged by where his speed takes him: a flap stops a fall at
  // once, but only gravity stops a climb.
  const float here = heroY + (heroSpeed > 0 ? heroSpeed * heroSpeed / (2 * kFall) : 0.0f);
  const Lines now = LinesAt(0), soon = LinesAt(kAimSeconds);
  float best = here, bestScore = -1e9f;
  size_t bestGap = gap_;
  for (size_t gap = 0; gap <= now.count; ++gap) {
    const bool oneWayOut = gap == 0 || gap == now.count;
    const float room =
        Room(gap, split_ ? kLookSeconds + (oneWayOut ? kOneWayOutSeconds : 0) : kRingLookSeconds);
    const float middle = (LowEdge(soon, gap) + HighEdge(soon, gap)) / 2;
    float score = room - kTravelWeight * std::abs(middle - here);
    if (room < kCramped) score -= kCrampedCost;
    if (gap == gap_) score += kKeepGap;
    for (size_t i = 0; i < now.count; ++i)
      if ((middle - now.y[i]) * (here - now.y[i]) < 0)
        score -= now.dangerous[i] ? kCrossDanger : kCrossOpen;
    if (score > bestScore) best = middle, bestScore = score, bestGap = gap;
  }
  gap_ = bestGap;
  return best - kSteerBias;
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
        h.rise = a;
        h.until = eye.beamSeconds - static_cast<float>(eye.framesFiring) * frameSeconds_ + kEarly;
      }
      continue;
    }
    // An open eye may shut at any moment before the opening volley and once
    // the eyes have split; a shut one fires when its half second is up.
    const bool shut = eye.framesShut > 0;
    if (!shut && fired_ && !split_) continue;
    const eng::Collider* collider = laser->GetComponent<eng::Collider>();
    if (!collider) continue;
    collider->ComputeWorldShape(beam);
    const float fires = std::max(0.0f, kShutSeconds - static_cast<float>(eye.framesShut) * frameSeconds_ - kEarly);
    hazards.push_back({.min = beam.min,
                       .max = beam.max,
                       .minVelocity = {0, v},
                       .maxVelocity = {0, v},
                       .rise = a,
                       .from = fires,
                       .until = shut ? fires + eye.beamSeconds + kEarly : pilot::Hazard::kForever,
                       .possible = !shut});
  }
}

}  // namespace Orvane
