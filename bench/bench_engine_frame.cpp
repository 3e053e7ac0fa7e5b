#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/ContactSystem.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace eng {
namespace {

constexpr int kObjects = 300;
constexpr int kRoutines = 100;
constexpr float kLevelLength = 300;

// Scrolls its object left, each a little faster or slower than the rest so
// that contacts begin and end, and wraps it round to the far end of the level.
class Scroller : public Component {
 public:
  float speed = 3;
  void Update() override {
    Vec3 p = transform().localPosition();
    p.x -= speed * DeltaTime();
    if (p.x < -kLevelLength / 2) p.x += kLevelLength;
    transform().SetLocalPosition(p);
  }
};

// A bobbing wing beat: a little turn every frame.
Routine Bob(Transform* t) {
  for (int beat = 0;; ++beat) {
    t->SetLocalRotation(static_cast<float>(beat % 20) - 10);
    co_await NextFrame{};
  }
}

// Objects about a unit apart along x, every tenth one pushed into its
// neighbour so that a few pairs overlap at any time.
std::unique_ptr<Scene> BuildLevel() {
  auto scene = std::make_unique<Scene>();
  std::vector<Component*> routineHosts;
  for (int i = 0; i < kObjects; ++i) {
    GameObject* o = scene->CreateObject("Piece" + std::to_string(i));
    const float x = -kLevelLength / 2 + static_cast<float>(i) + (i % 10 == 0 ? 0.4f : 0.0f);
    o->transform().SetLocalPosition({x, static_cast<float>(i % 5) - 2, 0});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = {0, {60, 60}};
    if (i % 2 == 0)
      o->AddComponent<BoxCollider>()->size = {0.6f, 0.6f};
    else
      o->AddComponent<CircleCollider>()->radius = 0.3f;
    auto* scroller = o->AddComponent<Scroller>();
    scroller->speed = 3 + static_cast<float>(i % 7) * 0.1f;
    if (i % 3 == 0 && static_cast<int>(routineHosts.size()) < kRoutines) routineHosts.push_back(scroller);
  }
  scene->Activate();
  for (Component* host : routineHosts) host->StartRoutine(Bob(&host->transform()));
  return scene;
}

void BM_EngineFrame(benchmark::State& state) {
  const auto scene = BuildLevel();
  const FrameInput input;
  // Settle the first frame's Start calls and contact begins out of the timing.
  scene->Step(input);
  for (auto _ : state) scene->Step(input);
  state.counters["colliders"] = static_cast<double>(scene->contacts().ColliderCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng

BENCHMARK_MAIN();
