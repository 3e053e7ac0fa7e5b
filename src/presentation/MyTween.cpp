/*
 * Runs scale, position and colour tweens from one shared start, each with its own clock and done
 * flag. Enabling the object captures the start and target values the first time, then resets the
 * object and arms the enabled tweens. Update advances them with a single time reading until all
 * three flags are set. Position and colour can wait out a delay first, while scale starts at once.
 * Each tween invokes its own callback when it ends.
 */
#include "presentation/MyTween.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Timing.h"
#include "engine/Transform.h"

namespace Orvane {

void MyTween::OnEnable() { Restart(); }

void MyTween::CaptureInitialValues() {
  // Later enables must not capture again: the object may by then hold values left by an earlier
  // run, and replays would start from those.
  if (initialized_) return;
  initialized_ = true;
  text_ = gameObject().GetComponent<eng::UiText>();
  initialScale_ = transform().localScale();
  targetScale_ = endScale;
  if (const eng::UiText* t = text_.Get()) initialColor_ = t->color;
  targetColor_ = endColor;
  initialPosition_ = transform().localPosition();
  targetPosition_ = endPosition;
}

void MyTween::Restart() {
  CaptureInitialValues();
  const double now = Now();
  isPlaying_ = true;
  scaleStartTime_ = now;

  // All three values are put back even for tweens that are switched off, so a position set by
  // other code since the first enable is lost on the next one.
  transform().SetLocalScale(initialScale_);
  if (eng::UiText* t = text_.Get()) t->color = initialColor_;
  transform().SetLocalPosition(initialPosition_);

  scaleFrom_ = initialScale_;
  scaleTo_ = targetScale_;
  colorFrom_ = initialColor_;
  colorTo_ = targetColor_;
  moveFrom_ = initialPosition_;
  moveTo_ = targetPosition_;
  scaleDone_ = colorDone_ = moveDone_ = false;

  if (scaleEnabled) {
    // A relative target is an offset: a start scale of 1 with an end scale of 0.5 grows to 1.5,
    // where an absolute one would shrink to 0.5.
    if (scaleRelative) scaleTo_ = scaleFrom_ + targetScale_;
  } else {
    // A tween that is switched off counts as done, otherwise Update would never see all three
    // finished and isPlaying_ would stay true.
    scaleDone_ = true;
  }

  if (moveEnabled) {
    moveStartTime_ = now;
    if (moveRelative) moveTo_ = moveFrom_ + targetPosition_;
    moveDelayPending_ = moveDelay > 0;
  } else {
    moveDone_ = true;
    moveDelayPending_ = false;
  }

  if (colorEnabled) {
    colorStartTime_ = now;
    colorDelayPending_ = colorDelay > 0;
  } else {
    colorDone_ = true;
    colorDelayPending_ = false;
  }
}

void MyTween::Update() {
  if (!isPlaying_) return;
  const double now = Now();
  StepScale(now);
  StepMove(now);
  StepColor(now);
  if (scaleDone_ && moveDone_ && colorDone_) isPlaying_ = false;
}

void MyTween::StepScale(double now) {
  if (!scaleEnabled || scaleDone_) return;
  const auto [t, done] = eng::PhaseAt(now - scaleStartTime_, scaleTime, eng::PhaseEnd::PastEnd);
  scaleDone_ = done;
  transform().SetLocalScale(eng::Slerp(scaleFrom_, scaleTo_, t));
  // Invoked last, after the done flag is stored, so if a callback causes the object to be enabled
  // again, the flags set by Restart are not overwritten here.
  if (scaleDone_) scaleCompleteCallback.Invoke();
}

void MyTween::StepMove(double now) {
  if (!moveEnabled || moveDone_) return;
  if (moveDelayPending_) {
    // The frame that ends the wait only restarts the clock; motion begins in the next.
    if (now - moveStartTime_ > moveDelay) {
      moveDelayPending_ = false;
      moveStartTime_ = now;
    }
    return;
  }
  const auto [t, done] = eng::PhaseAt(now - moveStartTime_, moveTime, eng::PhaseEnd::PastEnd);
  moveDone_ = done;
  transform().SetLocalPosition(eng::Slerp(moveFrom_, moveTo_, t));
  if (moveDone_) moveCompleteCallback.Invoke();
}

void MyTween::StepColor(double now) {
  if (!colorEnabled || colorDone_) return;
  if (colorDelayPending_) {
    // With a delay of 0.5, a frame at exactly 0.5 still waits. One at 0.52 restarts the clock, and
    // the next at 0.54 begins the fade with 0.02 elapsed, so the overshoot is not made up.
    if (now - colorStartTime_ > colorDelay) {
      colorDelayPending_ = false;
      colorStartTime_ = now;
    }
    return;
  }
  const auto [t, done] = eng::PhaseAt(now - colorStartTime_, colorTime, eng::PhaseEnd::PastEnd);
  colorDone_ = done;
  // Without a text there is nothing to tint, but the timing still runs and the callback still
  // comes.
  if (eng::UiText* text = text_.Get()) text->color = eng::Lerp(colorFrom_, colorTo_, t);
  if (colorDone_) colorCompleteCallback.Invoke();
}

void MyTween::Reflect(eng::FieldReader& f) {
  f.Field("scaleEnabled", scaleEnabled);
  f.Duration("scaleTime", scaleTime);
  f.Field("endScale", endScale);
  f.Field("scaleRelative", scaleRelative);
  f.Field("scaleCompleteCallback", scaleCompleteCallback);
  f.Field("colorEnabled", colorEnabled);
  f.Duration("colorTime", colorTime);
  f.Duration("colorDelay", colorDelay);
  f.Field("endColor", endColor);
  f.Field("colorCompleteCallback", colorCompleteCallback);
  f.Field("moveEnabled", moveEnabled);
  f.Duration("moveTime", moveTime);
  f.Duration("moveDelay", moveDelay);
  f.Field("endPosition", endPosition);
  f.Field("moveRelative", moveRelative);
  f.Field("moveCompleteCallback", moveCompleteCallback);
}

}  // namespace Orvane
