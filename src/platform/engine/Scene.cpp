/*
 * Runs a scene frame by frame: it owns the objects, the clock, the routines and the delayed calls,
 * and fixes the order in which they get their turn. Changes to objects and components only mark
 * the cached component list stale; CollectLiveComponents rebuilds it when a frame or broadcast
 * next needs it. Removal has two phases as well: Remove marks a subtree, and FlushRemovals ends
 * its routines and erases it after the frame's callbacks. Components pass through OnCreate,
 * OnEnable and Start, each guarded by a flag, before their first Update.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Advertising.h"
#include "engine/AssetLibrary.h"
#include "engine/ContactSystem.h"
#include "engine/SceneBuilder.h"
#include "engine/Template.h"
#include "engine/Timing.h"
#include "engine/Ui.h"

namespace eng {

Scene::Scene(SceneServices services, uint64_t seed)
    : services_(std::move(services)),
      random_(seed),
      contacts_(std::make_unique<ContactSystem>()),
      assets_(std::make_unique<AssetLibrary>()) {
  assets_->SetAudioDevice(services_.audio);
}

Scene::~Scene() {
  // Routines may hold references into components: end them first.
  routines_.clear();
  delayedCalls_.clear();
  objects_.clear();
}

// Lookups find the object at once, but its components stay out of the frame until
// OnObjectActivated has created them.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject* o = CreateUnbuilt(std::move(name), parent);
  o->live_ = true;
  return o;
}

GameObject* Scene::CreateUnbuilt(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  LiveComponentsChanged();
  GameObject* o = objects_.back().get();
  o->SetParent(parent);
  return o;
}

// The mark is set before the recursion, so a repeated call, or one on a child of a removed parent,
// returns at once and an object is queued only once.
void Scene::Remove(GameObject* object) {
  if (!object || object->removalPending_) return;
  object->removalPending_ = true;
  LiveComponentsChanged();
  pendingRemoval_.push_back(object);
  for (GameObject* child : object->children_) Remove(child);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag_ == tag && o->live_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_)
    if (o->tag_ == tag && o->live_ && o->activeInHierarchy()) found.push_back(o.get());
  return found;
}

// The first segment may match a live object at any depth, not just a root. For "A/B/C" the walk
// starts at an A and asks FindChild for B, then C; if that fails, the next object named A is
// tried. "A/" leaves an empty rest and yields A itself.
GameObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o->live_ || o->name_ != first) continue;
    if (slash == std::string_view::npos) return o.get();
    GameObject* cur = o.get();
    std::string_view rest = path.substr(slash + 1);
    while (cur && !rest.empty()) {
      const auto next = rest.find('/');
      cur = cur->FindChild(std::string(rest.substr(0, next)));
      rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    if (cur) return cur;
  }
  return nullptr;
}

GameObject* Scene::Instantiate(const Template& t, Vec3 position, float degrees) {
  GameObject* root = BuildFromTemplate(*this, t);
  // Placed before activation, so that OnCreate and OnEnable already see the final position and
  // rotation.
  root->transform().SetPosition(position);
  root->transform().SetRotation(degrees);
  OnObjectActivated(*root);
  return root;
}

const Template* Scene::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

// std::move is only a cast here: t is emptied inside the assignment, after its name has served as
// the key. A template of the same name is replaced.
void Scene::AddTemplate(std::shared_ptr<const Template> t) { templates_[t->name] = std::move(t); }

void Scene::KeepAcrossScenes(GameObject* object) {
  // The ancestors need the flag too: ClearForNewScene looks at roots only, and removing an
  // unmarked root would take this object with it.
  for (GameObject* o = object; o; o = o->parent_) o->keepAcrossScenes_ = true;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->keepAcrossScenes_ = true;
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
}

// Remove only marks and queues, so objects_ can be walked meanwhile; the erasing happens in
// FlushRemovals. Pointers obtained from FindTemplate end here as well.
void Scene::ClearForNewScene() {
  for (const auto& o : objects_)
    if (!o->keepAcrossScenes_ && !o->parent_) Remove(o.get());
  FlushRemovals();
  templates_.clear();
}

int Scene::SortingLayerIndex(std::string_view name) const {
  for (size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  return -1;
}

void Scene::MarkLive(GameObject& root) {
  root.live_ = true;
  LiveComponentsChanged();
  for (GameObject* c : root.children_) MarkLive(*c);
}

void Scene::DestroyUnbuilt(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) o->removalPending_ = true;
  LiveComponentsChanged();
  // The live_ test spares running objects that merely wait for FlushRemovals; erasing them here
  // would leave dangling pointers in pendingRemoval_.
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) {
    return o->removalPending_ && !o->live_;
  });
}

void Scene::Activate() {
  // Walked by index with the size read anew, because OnCreate and OnEnable may make objects and so
  // reallocate objects_.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o->parent_ && o->activeInHierarchy()) OnObjectActivated(*o);
  }
}

void Scene::OnObjectActivated(GameObject& root) {
  // Every object of the subtree is created before any is enabled, so that
  // OnEnable can rely on its neighbours' OnCreate having run.
  std::vector<GameObject*> subtree;
  // Children are pushed in reverse, so they pop in their own order: for a root with children A and
  // B, the list becomes root, A, A's subtree, B. An inactive object cuts off its whole subtree.
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf_) continue;
    subtree.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // Checked anew for each component, since an earlier OnCreate may have hidden the object or
      // disabled the component.
      if (!c->created_ && c->enabled_ && o->activeInHierarchy()) {
        // Set before the call, so an activation triggered from inside OnCreate does not create the
        // component twice.
        c->created_ = true;
        LiveComponentsChanged();
        c->OnCreate();
      }
    }
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_ && c->enabled_ && !c->enableNotified_ && o->activeInHierarchy()) {
        c->enableNotified_ = true;
        c->OnEnable();
      }
    }
}

void Scene::OnObjectDeactivated(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  std::vector<const GameObject*> subtree;
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (const auto& c : o->components_)
      if (c->enableNotified_) {
        // Pairs each OnDisable with an earlier OnEnable; clearing it before the call keeps a
        // nested deactivation from notifying again.
        c->enableNotified_ = false;
        c->OnDisable();
      }
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
  // Routines end with their host's object going out of sight.
  for (auto& r : routines_) {
    if (r->finished || !r->host) continue;
    const GameObject* owner = &r->host->gameObject();
    if (std::find(subtree.begin(), subtree.end(), owner) != subtree.end()) Kill(*r);
  }
}

// Does nothing while the list is current. A component switched off after the rebuild stays listed
// until the next one, which is why the loops over the list still ask IsActiveAndEnabled.
void Scene::CollectLiveComponents() {
  if (!liveComponentsStale_) return;
  liveComponentsStale_ = false;
  liveComponentsStarted_ = false;
  frameComponents_.clear();
  for (const auto& o : objects_) {
    if (!o->live_ || o->removalPending_ || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components_)
      if (c->enabled_ && c->created_) frameComponents_.push_back(c.get());
  }
}

void Scene::Step(const FrameInput& input) {
  steps_ += 1;
  input_ = input;
  if (paused_) {
    StepPaused();
    return;
  }
  clock_.frame += 1;
  // Computed from the frame count rather than summed up, so rounding errors do not pile up: frame
  // 90 gives 1.5 seconds.
  clock_.now = static_cast<double>(clock_.frame) * kFrameSeconds;
  // Latched before anything runs, so a modal closed later in this frame still keeps the tap from
  // the game.
  modalHeldTaps_ = modal_.Get() != nullptr;

  CollectLiveComponents();
  StartNewComponents();
  contacts_->Step();
  PressButtons();
  // Indexed because an Update that calls BroadcastPause or BroadcastFocus can rebuild the list
  // during the loop.
  for (size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->started_ && c->IsActiveAndEnabled()) c->Update();
  }
  RunRoutines();
  RunDelayedCalls();
  FlushRemovals();
}

void Scene::StartNewComponents() {
  if (liveComponentsStarted_) return;
  // Once all have started, later frames need not look again until the live
  // components are collected anew, which clears the flag (even from inside
  // this pass).
  liveComponentsStarted_ = true;
  bool allStarted = true;
  for (size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->started_) continue;
    if (c->IsActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    } else {
      // An earlier Start in this pass may have hidden or disabled it; the cleared flag gives it
      // another chance in a later frame.
      allStarted = false;
    }
  }
  if (!allStarted) liveComponentsStarted_ = false;
}

// New components still get their Start and removals are still flushed, so a pause screen can be
// opened and closed. Buttons receive the taps through PressButtons, while modalHeldTaps_ makes
// TapThisFrame false.
void Scene::StepPaused() {
  modalHeldTaps_ = true;
  CollectLiveComponents();
  StartNewComponents();
  PressButtons();
  for (size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->started_ && c->IsActiveAndEnabled()) c->UpdateWhilePaused();
  }
  FlushRemovals();
}

void Scene::PressButtons() {
  if (!input_.tapPoints.empty()) focus_.Hide();
  for (const Vec2& p : input_.tapPoints) DispatchPointerTap(*this, p);
  for (const std::string& handler : input_.presses) DispatchScriptedPress(*this, handler);
  // Emptied first, so ControlPressed never reports a control left over from the previous frame.
  controlsLeft_.clear();
  focus_.TakeKeys(*this, input_.keys, input_.taps, controlsLeft_);
}

const UiButton* Scene::FocusedButton() const { return focus_.Shown(*this); }

bool Scene::ControlPressed(Control control) const {
  return std::find(controlsLeft_.begin(), controlsLeft_.end(), control) != controlsLeft_.end();
}

Advertising* Scene::FindAdvertising() const {
  for (const auto& o : objects_) {
    if (!o->live_ || o->removalPending_) continue;
    if (auto* ads = o->GetComponent<Advertising>()) return ads;
  }
  return nullptr;
}

void Scene::SetModal(GameObject* modal) {
  modal_ = modal;
  if (modal) modalHeldTaps_ = true;
}

bool Scene::InputReaches(const GameObject& object) const {
  const GameObject* modal = modal_.Get();
  if (!modal) return true;
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == modal) return true;
  return false;
}

void Scene::BroadcastPause(bool paused) {
  // Changes made since the last frame have only marked the list stale, so it is refreshed before
  // anyone is told.
  CollectLiveComponents();
  for (Component* c : frameComponents_)
    if (c->IsActiveAndEnabled()) c->OnAppPause(paused);
}

void Scene::BroadcastFocus(bool focused) {
  CollectLiveComponents();
  for (Component* c : frameComponents_)
    if (c->IsActiveAndEnabled()) c->OnAppFocus(focused);
}

// Being const, it cannot refresh the cached list and applies the same filters to the objects
// directly.
void Scene::Draw(DrawContext& context) const {
  for (const auto& o : objects_) {
    if (!o->live_ || o->removalPending_ || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components_)
      if (c->enabled_ && c->created_) c->Draw(context);
  }
}

RoutineHandle Scene::StartRoutine(Component& host, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->routine = std::move(routine);
  state->host = &host;
  RoutineHandle handle(state);
  if (!host.gameObject().activeInHierarchy()) {
    // A hidden object cannot run routines: the routine ends before it begins.
    Kill(*state);
    return handle;
  }
  // Must precede the first step: NextFrame and WaitSeconds read the clock through the promise.
  state->routine.Bind(clock_);
  // Listed before it steps, so that OnObjectDeactivated finds it if the first step hides the host.
  routines_.push_back(state);
  StepRoutine(*state);
  return handle;
}

void Scene::StepRoutine(RoutineState& r) {
  r.running = true;
  r.routine.Step();
  r.running = false;
  if (r.finished || r.routine.Done()) Kill(r);
}

// Handles see the end at once; the entry itself leaves routines_ in the next sweep of RunRoutines.
void Scene::Kill(RoutineState& r) {
  r.finished = true;
  // A routine that hides its own host is still on the stack: it is destroyed
  // once its step returns.
  if (!r.running) r.routine.Destroy();
}

// Keeps the coroutine and its wait, whose end is an absolute time. A two-second wait begun at 1
// ends at 3 even while stopped, so a routine resumed at 5 steps in the next pass.
void Scene::StopRoutine(const RoutineHandle& handle) {
  if (RoutineState* s = handle.State()) s->stopped = true;
}

void Scene::ResumeRoutine(const RoutineHandle& handle) {
  RoutineState* s = handle.State();
  if (!s || s->finished) return;
  s->stopped = false;
}

void Scene::RunRoutines() {
  // Routines started during this pass already ran their first step.
  const size_t count = routines_.size();
  // A step may start routines and reallocate routines_, hence the index; r stays valid because the
  // shared_ptr owns the state.
  for (size_t i = 0; i < count; ++i) {
    RoutineState& r = *routines_[i];
    if (r.finished || r.stopped) continue;
    if (r.routine.Ready(clock_)) StepRoutine(r);
  }
  // A stopped routine that no handle can resume any more is gone for good.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) {
    return r->finished || (r->stopped && r.use_count() == 1);
  });
}

// The due time is on the game clock, so a pause postpones the call.
void Scene::Invoke(Component& host, std::string_view method, double seconds) {
  delayedCalls_.push_back({Ref<Component>(&host), std::string(method), clock_.now + seconds});
}

void Scene::RunDelayedCalls() {
  // Calls made by calls run from the next frame on; due calls run in the
  // order they were asked for. Both lists keep their memory between frames.
  dueCalls_.clear();
  size_t kept = 0;
  for (size_t i = 0; i < delayedCalls_.size(); ++i) {
    DelayedCall& d = delayedCalls_[i];
    if (TimeReached(clock_.now, d.due)) {
      dueCalls_.push_back(std::move(d));
      continue;
    }
    // Closes the gaps in order: if the first and third of four calls are due, the second moves to
    // slot 0, the fourth to slot 1, and the tail is erased.
    if (kept != i) delayedCalls_[kept] = std::move(d);
    ++kept;
  }
  delayedCalls_.erase(delayedCalls_.begin() + static_cast<std::ptrdiff_t>(kept), delayedCalls_.end());
  for (DelayedCall& d : dueCalls_)
    if (Component* c = d.host.Get()) c->CallMethod(d.method);
  dueCalls_.clear();
}

void Scene::FlushRemovals() {
  if (pendingRemoval_.empty()) return;
  std::vector<GameObject*> removing;
  removing.swap(pendingRemoval_);
  // Runs while the hierarchy is still whole, so OnDisable can reach parents and children.
  for (GameObject* o : removing)
    if (o->activeInHierarchy()) OnObjectDeactivated(*o);
  for (auto& r : routines_)
    if (!r->finished && r->host && r->host->gameObject().removalPending_) Kill(*r);
  // Only the top of a removed subtree has a surviving parent, which must let go of it before the
  // object is freed.
  for (GameObject* o : removing)
    if (o->parent_ && !o->parent_->removalPending_) o->SetParent(nullptr);
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removalPending_; });
  LiveComponentsChanged();
}

}  // namespace eng
