#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace eng::testkit {

// A component a test drives: its Update runs the actions scheduled for that
// game frame, and its methods A, B, C and D, called by name, note "A@frame"
// in `notes`.
class FrameScript : public Component {
 public:
  std::vector<std::string>* notes = nullptr;

  void At(uint64_t frame, std::function<void()> action) { actions_.emplace(frame, std::move(action)); }

  void Update() override {
    const auto [first, last] = actions_.equal_range(scene().clock().frame);
    for (auto it = first; it != last; ++it) it->second();
  }
  void Methods(MethodTable& table) override {
    for (const char* name : {"A", "B", "C", "D"})
      table.Add(name, [this, name] {
        notes->push_back(std::string(name) + "@" + std::to_string(scene().clock().frame));
      });
  }

 private:
  std::multimap<uint64_t, std::function<void()>> actions_;
};

// Runs `count` frames without input.
inline void RunFrames(Scene& scene, int count) {
  for (int i = 0; i < count; ++i) scene.Step(FrameInput{});
}

}  // namespace eng::testkit
