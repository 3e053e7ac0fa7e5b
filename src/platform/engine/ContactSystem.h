#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/engine/Collider.h"

namespace orvane {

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
  std::vector<Collider*> colliders_;
  std::unordered_set<uint64_t> touching_;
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
  std::vector<SweepKey> order_;
  std::unordered_set<uint64_t> nowTouching_;
};

}  // namespace orvane
