/*
 * Keeps the object tree and each object's stored active state in step. SetActive and SetParent
 * change an input, then RefreshActiveInHierarchy carries the result down the subtree. Both, like
 * Attach, also tell the scene that its live components changed. Parent and child links are plain
 * pointers; only components are owned here.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Unchanged here means unchanged below: the children already agree with it.
  if (active == activeInHierarchy_) return;
  // Stored before the recursion, because each child reads its parent's stored value.
  activeInHierarchy_ = active;
  for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  scene_.LiveComponentsChanged();
  const bool nowActive = activeInHierarchy();
  // Under an inactive parent both values are false, so the scene hears nothing.
  if (live_ && wasActive != nowActive) NotifyActivation(nowActive);
}

void GameObject::NotifyActivation(bool nowActive) {
  if (nowActive)
    scene_.OnObjectActivated(*this);
  else
    scene_.OnObjectDeactivated(*this);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent_ == parent) return;
  scene_.LiveComponentsChanged();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  RefreshActiveInHierarchy();
}

// Searches direct children only; the earliest attached match wins.
GameObject* GameObject::FindChild(const std::string& name) const {
  for (GameObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  // Must precede the move below, which leaves c null.
  c->owner_ = this;
  scene_.LiveComponentsChanged();
  components_.push_back(std::move(c));
  return components_.back().get();
}

}  // namespace eng
