#include "core/pilot/FlightPlanner.h"

#include <algorithm>
#include <cmath>

namespace Orvane::pilot {

namespace {

constexpr int kHorizonFrames = 90;
// The heights tried, from just above the floor to just below the ceiling.
constexpr float kLowestTarget = -4.6f;
constexpr float kHighestTarget = 4.8f;
constexpr float kTargetStep = 0.2f;
// Room kept around each hazard, more the further ahead, since a guess from
// a few frames of flight grows less sure with time.
constexpr float kSideMargin = 0.15f;
constexpr float kSideMarginPerSecond = 0.1f;
constexpr float kHeightMargin = 0.08f;
constexpr float kHeightMarginPerSecond = 0.05f;
// A touch costs this much, less a little for each frame it is further off,
// so that if every way touches something the pilot takes the latest; a touch
// that ends the run is worse than any other.
constexpr float kTouch = -1000.0f;
constexpr float kDeath = -100000.0f;
constexpr float kPerFrameLater = 10.0f;
// Crossing the line of something that may come costs this much.
constexpr float kRisk = 1.5f;
// Beyond the margins, clearance up to this much is worth having.
constexpr float kEnoughClearance = 0.5f;
constexpr float kClearanceWeight = 4.0f;
// Per unit between a way's height and the wanted one.
constexpr float kWantedWeight = 0.6f;
// Keeping last frame's way is worth this much, so that the pilot does not
// dither between two ways that look alike.
constexpr float kKeepBonus = 0.15f;

}  // namespace

bool FlightPlanner::Tap(const Hero& hero, const HeroFlight& flight,
                        const std::vector<Hazard>& hazards, float wanted) {
  PlotBands(hero, hazards, flight.frameSeconds());
  const auto scoreOf = [&](float c) {
    float score = Score(hero, flight, c) - kWantedWeight * std::abs(c - wanted);
    if (haveChoice_ && std::abs(c - choice_) < kTargetStep / 2) score += kKeepBonus;
    return score;
  };
  // The wanted height is tried first, then the others from it outwards:
  // once even a way with nothing near it could not beat the best so far,
  // none further out can.
  float best = wanted, bestScore = scoreOf(wanted);
  const auto tryAt = [&](int i) {
    const float c = kLowestTarget + static_cast<float>(i) * kTargetStep;
    const float score = scoreOf(c);
    if (score > bestScore) best = c, bestScore = score;
  };
  const float bestPossible = kClearanceWeight * kEnoughClearance + kKeepBonus;
  const int last = static_cast<int>(std::lround((kHighestTarget - kLowestTarget) / kTargetStep));
  const int nearest =
      std::clamp(static_cast<int>(std::lround((wanted - kLowestTarget) / kTargetStep)), 0, last);
  tryAt(nearest);
  for (int d = 1; d <= last; ++d) {
    const float nearestDistance = (static_cast<float>(d) - 0.5f) * kTargetStep;
    if (bestPossible - kWantedWeight * nearestDistance <= bestScore) break;
    if (nearest - d >= 0) tryAt(nearest - d);
    if (nearest + d <= last) tryAt(nearest + d);
  }
  choice_ = best;
  haveChoice_ = true;
  return flight.FlapsFor(hero.position.y, hero.speed, best);
}

void FlightPlanner::PlotBands(const Hero& hero, const std::vector<Hazard>& hazards, float dt) {
  bands_.clear();
  firstBand_.clear();
  // What ends the run is the edge of the field: it does not move, so it is
  // kept as the lowest and highest heights he may fly at.
  floor_ = -Hazard::kForever;
  ceiling_ = Hazard::kForever;
  for (const Hazard& h : hazards) {
    if (!h.deadly) continue;
    if (h.min.y > hero.position.y)
      ceiling_ = std::min(ceiling_, h.min.y - hero.boxMax.y - kHeightMargin);
    else
      floor_ = std::max(floor_, h.max.y - hero.boxMin.y + kHeightMargin);
  }
  // The frames in which each hazard can be level with the hero at all: most
  // are not, and are passed over.
  windows_.clear();
  const float widest = kSideMargin + kSideMarginPerSecond * kHorizonFrames * dt;
  const float left = hero.position.x + hero.boxMin.x - widest;
  const float right = hero.position.x + hero.boxMax.x + widest;
  for (const Hazard& h : hazards) {
    float from = std::max(h.from, 0.0f), until = std::min(h.until, kHorizonFrames * dt);
    // The box's left edge must not yet be past the hero's right, nor its
    // right edge past his left; sideways, hazards keep their speed.
    const auto keepWhere = [&](float x, float v, bool below, float limit) {
      if (v == 0) {
        if ((x < limit) != below) until = -1;
        return;
      }
      const float t = (limit - x) / v;
      if ((v < 0) == below) from = std::max(from, t);
      else until = std::min(until, t);
    };
    keepWhere(h.min.x, h.minVelocity.x, true, right);
    keepWhere(h.max.x, h.maxVelocity.x, false, left);
    windows_.push_back({static_cast<int>(std::floor(from / dt)), static_cast<int>(std::ceil(until / dt))});
  }
  for (int f = 1; f <= kHorizonFrames; ++f) {
    firstBand_.push_back(static_cast<uint32_t>(bands_.size()));
    const float t = static_cast<float>(f) * dt;
    const float side = kSideMargin + kSideMarginPerSecond * t;
    const float height = kHeightMargin + kHeightMarginPerSecond * t;
    const float heroLeft = hero.position.x + hero.boxMin.x - side;
    const float heroRight = hero.position.x + hero.boxMax.x + side;
    for (size_t i = 0; i < hazards.size(); ++i) {
      const Hazard& h = hazards[i];
      if (h.deadly || f < windows_[i].first || f > windows_[i].last) continue;
      if (t < h.from || t > h.until) continue;
      const eng::Vec2 lo = h.MinAt(t), hi = h.MaxAt(t);
      if (hi.x < heroLeft || lo.x > heroRight) continue;
      bands_.push_back({lo.y - hero.boxMax.y - height, hi.y - hero.boxMin.y + height, h.possible});
    }
  }
  firstBand_.push_back(static_cast<uint32_t>(bands_.size()));
}

float FlightPlanner::Score(const Hero& hero, const HeroFlight& flight, float target) const {
  float y = hero.position.y, v = hero.speed;
  float clearance = kEnoughClearance;
  bool risked = false;
  // After a touch the hero blinks and nothing hurts him, but the edges of
  // the field still end the run: the flight is followed on for them.
  float touched = 0;
  for (int f = 0; f < kHorizonFrames; ++f) {
    flight.Step(y, v, flight.FlapsFor(y, v, target));
    const float later = kPerFrameLater * static_cast<float>(f);
    if (y <= floor_ || y >= ceiling_) return kDeath + later;
    if (touched < 0) continue;
    clearance = std::min({clearance, y - floor_, ceiling_ - y});
    for (uint32_t b = firstBand_[f]; b < firstBand_[f + 1]; ++b) {
      const Band& band = bands_[b];
      const bool inside = y > band.low && y < band.high;
      if (band.possible) {
        risked = risked || inside;
        continue;
      }
      if (inside) {
        touched = kTouch + later;
        break;
      }
      clearance = std::min(clearance, y < band.low ? band.low - y : y - band.high);
    }
  }
  if (touched < 0) return touched;
  return kClearanceWeight * clearance - (risked ? kRisk : 0.0f);
}

}  // namespace Orvane::pilot
