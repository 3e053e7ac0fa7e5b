#include "platform/engine/ContactSystem.h"

#include <algorithm>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

namespace orvane {

namespace {
uint64_t PairKey(const Collider* a, const Collider* b) {
  // Registration order is stable for the life of a pair, but addresses are
  // simpler and unique while both live.
  auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
  if (x > y) std::swap(x, y);
  return (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL) ^ static_cast<uint64_t>(y);
}
}  // namespace

void ContactSystem::Register(Collider* collider) { colliders_.push_back(collider); }

void ContactSystem::Unregister(Collider* collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
  // Its pairs are forgotten now, not at the next step: switched back on before
  // then, it begins its contacts anew, and a collider made later at the same
  // address starts with no touching of its own.
  for (const Collider* other : colliders_) touching_.erase(PairKey(collider, other));
}

void ContactSystem::Step() {
  scratch_.resize(colliders_.size());
  for (size_t i = 0; i < colliders_.size(); ++i) {
    scratch_[i].collider = colliders_[i];
    colliders_[i]->ComputeWorldShape(scratch_[i].shape);
  }
  // Sweep along x: only boxes whose x ranges overlap are tested further.
  // Sorting small keys instead of the shapes keeps the sort cheap; ties go
  // by registration so the order never depends on the sort.
  order_.resize(scratch_.size());
  for (size_t i = 0; i < scratch_.size(); ++i) order_[i] = {scratch_[i].shape.min.x, i};
  std::sort(order_.begin(), order_.end(), [](const SweepKey& a, const SweepKey& b) {
    return a.minX < b.minX || (a.minX == b.minX && a.index < b.index);
  });

  struct Begun {
    Collider* a;
    Collider* b;
  };
  std::vector<Begun> begun;
  nowTouching_.clear();
  for (size_t i = 0; i < order_.size(); ++i) {
    const Entry& a = scratch_[order_[i].index];
    for (size_t j = i + 1; j < order_.size() && order_[j].minX <= a.shape.max.x; ++j) {
      const Entry& b = scratch_[order_[j].index];
      if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
      if (!ShapesOverlap(a.shape, b.shape)) continue;
      const uint64_t key = PairKey(a.collider, b.collider);
      nowTouching_.insert(key);
      if (!touching_.count(key)) begun.push_back({a.collider, b.collider});
    }
  }
  touching_.swap(nowTouching_);

  // Report after the sweep: a handler may switch colliders off or remove
  // objects, which must not disturb the pass. Pairs are reported in a fixed
  // order (by position along x) so runs replay exactly.
  for (const Begun& p : begun) {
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

}  // namespace orvane
