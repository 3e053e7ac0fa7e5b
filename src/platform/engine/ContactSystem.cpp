#include "engine/ContactSystem.h"

#include <algorithm>
#include <functional>

#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace eng {

bool ContactSystem::SweepLess(const SweepKey& a, const SweepKey& b) {
  // Ties go by registration so the order never depends on how it was sorted.
  return a.minX < b.minX || (a.minX == b.minX && a.index < b.index);
}

ContactSystem::Pair ContactSystem::PairOf(const Collider* a, const Collider* b) {
  return std::less<const Collider*>{}(a, b) ? Pair{a, b} : Pair{b, a};
}

bool ContactSystem::PairLess(const Pair& a, const Pair& b) {
  const std::less<const Collider*> less;
  return less(a.low, b.low) || (a.low == b.low && less(a.high, b.high));
}

void ContactSystem::Register(Collider* collider) {
  colliders_.push_back(collider);
  orderStale_ = true;
}

void ContactSystem::Unregister(Collider* collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
  orderStale_ = true;
  // Its pairs are forgotten now, not at the next step: switched back on before
  // then, it begins its contacts anew, and a collider made later at the same
  // address starts with no touching of its own.
  std::erase_if(touching_, [collider](const Pair& p) { return p.low == collider || p.high == collider; });
}

void ContactSystem::SortSweepOrder() {
  // Objects move little in a frame, so last frame's order needs only a few
  // shifts; a reshuffle (new colliders, objects jumping about) is left to a
  // full sort once the shifts exceed a few per key. Both give the same order.
  SweepKey* keys = order_.data();
  const size_t count = order_.size();
  const size_t shiftBudget = 4 * count;
  size_t shifts = 0;
  for (size_t i = 1; i < count; ++i) {
    const SweepKey key = keys[i];
    if (!SweepLess(key, keys[i - 1])) continue;
    size_t j = i;
    for (; j > 0 && SweepLess(key, keys[j - 1]); --j) keys[j] = keys[j - 1];
    keys[j] = key;
    shifts += i - j;
    if (shifts > shiftBudget) {
      std::sort(keys, keys + count, SweepLess);
      return;
    }
  }
}

void ContactSystem::Step() {
  scratch_.resize(colliders_.size());
  if (orderStale_) {
    order_.resize(colliders_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i].index = i;
    orderStale_ = false;
  }
  for (SweepKey& key : order_) {
    Entry& entry = scratch_[key.index];
    entry.collider = colliders_[key.index];
    entry.collider->ComputeWorldShape(entry.shape);
    key.minX = entry.shape.min.x;
  }
  // Sweep along x: only shapes whose x ranges overlap are tested further.
  // Sorting small keys instead of the shapes keeps the sort cheap.
  SortSweepOrder();

  begun_.clear();
  nowTouching_.clear();
  // Nothing in the pass resizes these; plain pointers spare reloading them
  // around every call.
  const SweepKey* keys = order_.data();
  const Entry* entries = scratch_.data();
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry& a = entries[keys[i].index];
    for (size_t j = i + 1; j < count && keys[j].minX <= a.shape.max.x; ++j) {
      const Entry& b = entries[keys[j].index];
      // Most neighbours along x are apart in y: no need for the full test.
      if (a.shape.max.y < b.shape.min.y || b.shape.max.y < a.shape.min.y) continue;
      if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
      if (!ShapesOverlap(a.shape, b.shape)) continue;
      const Pair pair = PairOf(a.collider, b.collider);
      nowTouching_.push_back(pair);
      if (!std::binary_search(touching_.begin(), touching_.end(), pair, PairLess))
        begun_.push_back({a.collider, b.collider});
    }
  }
  std::sort(nowTouching_.begin(), nowTouching_.end(), PairLess);
  touching_.swap(nowTouching_);

  // Report after the sweep: a handler may switch colliders off or remove
  // objects, which must not disturb the pass. Pairs are reported in a fixed
  // order (by position along x) so runs replay exactly.
  for (const Begun& p : begun_) {
    const Ref<Collider> a(p.a), b(p.b);
    auto tell = [](const Ref<Collider>& self, const Ref<Collider>& other) {
      Collider* s = self.Get();
      Collider* o = other.Get();
      if (!s || !o || !s->IsActiveAndEnabled() || !o->IsActiveAndEnabled()) return;
      for (const auto& c : s->gameObject().components())
        if (c->IsActiveAndEnabled()) c->OnContactBegin(*o);
    };
    tell(a, b);
    tell(b, a);
  }
}

}  // namespace eng
