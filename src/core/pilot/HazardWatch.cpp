/*
 * Turns the scene's active hazard colliders into moving boxes, one look per frame. Look hands each
 * collider to See, which extends the object's track from the last look and measures speed across
 * it. Only objects seen this time keep a track, so one that drops out for a frame starts afresh.
 * MoveOn works apart from the tracks, shifting a list of hazards ahead in time.
 */
#include "core/pilot/HazardWatch.h"

#include <algorithm>
#include <cmath>

#include "core/Tags.h"
#include "engine/Scene.h"

namespace Orvane::pilot {

namespace {

// A box that moved further than this in one frame has jumped, not flown:
// its earlier frames say nothing of where it goes next.
constexpr float kJump = 1.5f;

bool Jumped(eng::Vec2 a, eng::Vec2 b) {
  return std::abs(a.x - b.x) > kJump || std::abs(a.y - b.y) > kJump;
}

}  // namespace

std::vector<Hazard>& HazardWatch::Look(eng::Scene& scene) {
  hazards_.clear();
  nextTracks_.clear();
  const float dt = scene.DeltaTime();
  // One pass over the scene: it is looked at every frame.
  for (const auto& o : scene.objects()) {
    if (o->tag().empty() || !o->activeInHierarchy()) continue;
    const bool deadly = o->tag() == tags::kOutOfBounds;
    if (!deadly && !tags::IsHazard(o->tag())) continue;
    const eng::Collider* collider = o->GetComponent<eng::Collider>();
    if (collider && collider->enabled()) See(*o, *collider, dt, deadly);
  }
  std::swap(tracks_, nextTracks_);
  return hazards_;
}

void HazardWatch::See(eng::GameObject& object, const eng::Collider& collider, float dt,
                      bool deadly) {
  collider.ComputeWorldShape(shape_);
  const auto before = std::find_if(tracks_.begin(), tracks_.end(),
                                   [&](const Track& t) { return t.object.Get() == &object; });
  Track track;
  // A jump of either corner restarts the track, leaving the speed at zero until the next frame.
  if (before != tracks_.end() && !Jumped(before->mins[before->newest], shape_.min) &&
      !Jumped(before->maxes[before->newest], shape_.max))
    track = *before;
  else
    track.object = &object;
  track.newest = (track.newest + 1) % kHistory;
  track.mins[track.newest] = shape_.min;
  track.maxes[track.newest] = shape_.max;
  track.frames = std::min(track.frames + 1, kHistory);

  Hazard h{.min = shape_.min, .max = shape_.max, .deadly = deadly, .object = &object};
  if (track.frames > 1) {
    const int span = track.frames - 1;
    // With 8 boxes held and the newest in slot 2, span is 7 and the oldest is (2 + 8 - 7) % 8 = 3.
    const int oldest = (track.newest + kHistory - span) % kHistory;
    const float perSecond = 1.0f / (static_cast<float>(span) * dt);
    h.minVelocity = (shape_.min - track.mins[oldest]) * perSecond;
    h.maxVelocity = (shape_.max - track.maxes[oldest]) * perSecond;
  }
  hazards_.push_back(h);
  nextTracks_.push_back(track);
}

void MoveOn(std::vector<Hazard>& hazards, float seconds) {
  std::erase_if(hazards, [seconds](const Hazard& h) { return h.until < seconds; });
  for (Hazard& h : hazards) {
    // Positions come before the velocities gain their rise, or it would count twice: from rest,
    // rise 2 over one second moves a box 1, not 3.
    const eng::Vec2 min = h.MinAt(seconds), max = h.MaxAt(seconds);
    h.min = min;
    h.max = max;
    h.minVelocity.y += h.rise * seconds;
    h.maxVelocity.y += h.rise * seconds;
    h.from = std::max(h.from - seconds, 0.0f);
    if (h.until != Hazard::kForever) h.until -= seconds;
  }
}

}  // namespace Orvane::pilot
