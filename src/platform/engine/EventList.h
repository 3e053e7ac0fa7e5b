#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace eng {

// An ordered list of method calls bound in the scene data: a stage's start
// event, a button's click, a tween's completion. Calls on components that are
// gone are skipped.
class EventList {
 public:
  void Add(Component* target, std::string method) { calls_.push_back({target, std::move(method)}); }
  void Invoke() const {
    // Copy first: a call may rebuild the list it was called from.
    const std::vector<Call> calls = calls_;
    for (const Call& c : calls)
      if (Component* target = c.target.Get()) target->CallMethod(c.method);
  }
  bool Calls(std::string_view method) const {
    for (const Call& c : calls_)
      if (c.method == method) return true;
    return false;
  }
  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Component> target;
    std::string method;
  };
  std::vector<Call> calls_;
};

}  // namespace eng
