#pragma once

#include <functional>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"

// Timed effects any component can run on itself: each call returns a routine
// that does nothing until the caller hands it to StartRoutine. A routine whose
// target is gone ends quietly; one stopped early leaves its target as it last
// set it and never calls its callback.
namespace Orvane {

// Called once when an effect finishes; may be empty.
using CompletionCallback = std::function<void()>;

// The run manager's camera shake: it sets the amount and duration and adds
// the offset to the camera's rest position every frame.
struct CameraShakeState {
  eng::Vec3 cameraShakeAmount{0, 0, 0};
  float cameraShakeDuration = 0.2f;
  eng::Vec3 cameraShakeOffset{0, 0, 0};
};

// Fades the colour from its current value to endColor over `duration`
// seconds; a duration of 0 sets endColor and calls back at once.
eng::Routine SpriteRendererColorTransition(eng::Ref<eng::SpriteRenderer> sr, eng::Color endColor,
                                           float duration, CompletionCallback callback);
eng::Routine ImageColorTransition(eng::Ref<eng::UiImage> image, eng::Color endColor, float duration,
                                  CompletionCallback callback);
// Scales the local scale from its current value to a uniform end_scale.
eng::Routine ScaleOverTime(eng::Ref<eng::Transform> trans_in, float end_scale, float duration,
                           CompletionCallback callback);
// Jitters the offset every frame for the state's duration, then puts its x
// and y back to 0; z is never touched. Start it on the state's owner, so the
// routine ends with it. A strength below 1 scales every swing down (the
// gentle shake) and draws the same random numbers, so the rest of the run
// plays out alike.
eng::Routine CameraShake(eng::Scene& scene, CameraShakeState& state, float strength = 1.0f);
// Swaps the tapping hand between frames 0 and 1 every half second until
// stopped.
eng::Routine HandTouchAnimation(eng::Ref<ImageArrayScript> hand);

}  // namespace Orvane
