#pragma once

#include <cstddef>
#include <vector>

#include "engine/Collider.h"

namespace eng {

// Finds which trigger colliders overlap and tells both objects when a contact
// begins. Colliders register while they are enabled on an active object; a
// pair that stops overlapping, or one of whose colliders is switched off, is
// forgotten, so touching again (or re-enabling while overlapping) begins anew.
class ContactSystem {
 public:
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  // Once per frame, before the components' per-frame step.
  void Step();
  size_t ColliderCount() const { return colliders_.size(); }

 private:
  // Two touching colliders, the lower address first so each pair has one form.
  struct Pair {
    const Collider* low;
    const Collider* high;
  };
  static Pair PairOf(const Collider* a, const Collider* b);
  static bool PairLess(const Pair& a, const Pair& b);

  std::vector<Collider*> colliders_;
  std::vector<Pair> touching_;  // sorted by PairLess
  // Working memory kept between frames so a step allocates nothing.
  struct Entry {
    Collider* collider;
    WorldShape shape;
  };
  std::vector<Entry> scratch_;
  struct SweepKey {
    float minX;
    size_t index;  // into scratch_
  };
  static bool SweepLess(const SweepKey& a, const SweepKey& b);
  void SortSweepOrder();
  // Kept in last frame's order while the set of colliders stays the same.
  std::vector<SweepKey> order_;
  bool orderStale_ = true;
  std::vector<Pair> nowTouching_;
  struct Begun {
    Collider* a;
    Collider* b;
  };
  std::vector<Begun> begun_;
};

}  // namespace eng
