#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ButtonFocus.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"

namespace eng {

class Advertising;
class AudioDevice;
class ContactSystem;
class DialogHost;
class DrawContext;
class GameServices;
class HttpClient;
class PreferenceStore;
class AssetLibrary;
class UiButton;
struct Template;

// What the scene needs from the machine. Tests fill in only what they use.
struct SceneServices {
  AudioDevice* audio = nullptr;
  PreferenceStore* prefs = nullptr;
  std::function<void(const std::string& url)> openUrl;
  DialogHost* dialogs = nullptr;
  std::function<int()> utcDayOfYear;
  HttpClient* http = nullptr;
  GameServices* gameServices = nullptr;
  // When set, the remote game configuration is read from here, not its own address.
  std::string configUrlOverride;
};

// The taps of one frame, as the frame loop hands them in.
struct FrameInput {
  int taps = 0;
  std::vector<Vec2> tapPoints;         // canvas px of pointer taps, origin top-left
  std::vector<std::string> presses;    // button handlers pressed by script
  std::vector<KeyPress> keys;          // keys and gamepad buttons, in the order pressed
};

// The running scene: its objects, the game clock, the frame loop.
class Scene {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit Scene(SceneServices services = {}, uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Objects --------------------------------------------------------------
  // An object of the running scene; Activate() creates the components added to it.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Removes the object and its subtree at the end of the frame.
  void Remove(GameObject* object);
  // Active objects only, in creation order.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Any object, active or not, by name or by "Parent/Child" path.
  GameObject* Find(std::string_view path) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // A new copy of a template, placed at a world position and rotation.
  GameObject* Instantiate(const Template& t, Vec3 position, float degrees);
  const Template* FindTemplate(std::string_view name) const;
  void AddTemplate(std::shared_ptr<const Template> t);
  // The object (and its subtree) stays when another scene file is loaded.
  void KeepAcrossScenes(GameObject* object);
  // Removes every object not kept across scenes, now (between frames only).
  void ClearForNewScene();

  // Time and chance -------------------------------------------------------
  const FrameClock& clock() const { return clock_; }
  double Now() const { return clock_.now; }
  float DeltaTime() const { return static_cast<float>(kFrameSeconds); }
  Random& random() { return random_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }

  // Input of the current frame -------------------------------------------
  // False for the whole of a frame in which a modal object was up.
  bool TapThisFrame() const { return input_.taps > 0 && !modalHeldTaps_; }
  // The frame's input as it came, whoever holds the taps.
  const FrameInput& input() const { return input_; }
  // Whether a key of this frame asked for `control` and was not taken by
  // the button focus (which takes Confirm and the directions while a button
  // can be focused).
  bool ControlPressed(Control control) const;

  // The button the keyboard and gamepad focus is on (ButtonFocus); null
  // while it is hidden or its button cannot be reached.
  const UiButton* FocusedButton() const;

  // A modal object (a full-screen card, a view over the game) owns the taps
  // while it is up: the game sees none, and pointer taps and scripted presses
  // reach only buttons in its subtree. Null puts the game back in charge from
  // the next frame, so the tap that closes a modal never reaches the game.
  void SetModal(GameObject* modal);
  GameObject* modal() const { return modal_.Get(); }
  // Whether a tap or press may reach a button on this object now.
  bool InputReaches(const GameObject& object) const;

  // The frame loop --------------------------------------------------------
  // Creates and enables the waiting components of every active object made
  // so far (loaded or made in code). Safe to call again after more objects
  // were made.
  void Activate();
  // Advances the game clock by one frame and runs it; while paused, runs
  // only the buttons and UpdateWhilePaused, and the clock stands still.
  void Step(const FrameInput& input);
  // A paused game keeps its time, routines, delayed calls, contacts and
  // frame updates where they are; the game sees no taps.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  // Frames stepped, paused or not: the pace of what moves on a pause screen.
  uint64_t steps() const { return steps_; }
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void Draw(DrawContext& context) const;

  // Services and subsystems ----------------------------------------------
  const SceneServices& services() const { return services_; }
  // The advertising provider comes with the scene data, as a component (a
  // card of the game's own, or a network's adapter), so it is found among the
  // objects, shown or hidden, even before its own creation step: the first
  // one serves; null when the scene has none.
  Advertising* FindAdvertising() const;
  ContactSystem& contacts() { return *contacts_; }
  AssetLibrary& assets() { return *assets_; }
  const AssetLibrary& assets() const { return *assets_; }

  // Routines and delayed calls, on behalf of components.
  RoutineHandle StartRoutine(Component& host, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void ResumeRoutine(const RoutineHandle& handle);
  void Invoke(Component& host, std::string_view method, double seconds);

  // Interface and sprite draw order: layers by name, in drawing order.
  void SetSortingLayers(std::vector<std::string> layers) { sortingLayers_ = std::move(layers); }
  int SortingLayerIndex(std::string_view name) const;

  // For the scene builder: objects join the running scene once fully built;
  // a failed build takes its objects back at once.
  GameObject* CreateUnbuilt(std::string name, GameObject* parent);
  void MarkLive(GameObject& root);
  void DestroyUnbuilt(const std::vector<GameObject*>& objects);

  // Called by GameObject as objects are shown and hidden.
  void OnObjectActivated(GameObject& object);
  void OnObjectDeactivated(GameObject& object);
  // Called by GameObject and Component when an object or component comes,
  // goes, shows, hides, changes parent or is switched on or off.
  void LiveComponentsChanged() { liveComponentsStale_ = true; }

 private:
  struct DelayedCall {
    Ref<Component> host;
    std::string method;
    double due;
  };
  void CollectLiveComponents();
  void StartNewComponents();
  void RunRoutines();
  void StepRoutine(RoutineState& r);
  void Kill(RoutineState& r);
  void RunDelayedCalls();
  void PressButtons();
  void StepPaused();
  void FlushRemovals();

  SceneServices services_;
  FrameClock clock_;
  Random random_;
  int targetFrameRate_ = 60;
  FrameInput input_;
  std::vector<Control> controlsLeft_;  // this frame's, not taken by the focus
  uint64_t steps_ = 0;
  bool paused_ = false;
  ButtonFocus focus_;
  Ref<GameObject> modal_;
  bool modalHeldTaps_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> pendingRemoval_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<DelayedCall> delayedCalls_;
  std::vector<DelayedCall> dueCalls_;  // this frame's, while they run
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
  std::unique_ptr<ContactSystem> contacts_;
  std::unique_ptr<AssetLibrary> assets_;
  // The live components, in object and component order; rebuilt only after
  // something changed, since most frames change nothing of it.
  std::vector<Component*> frameComponents_;
  bool liveComponentsStale_ = true;
  bool liveComponentsStarted_ = false;  // every one of them has had its Start
  std::vector<std::string> sortingLayers_{"Default"};
};

}  // namespace eng
