/*
 * Plays a tween by turning the time since Play into a progress from 0 to 1, easing it and writing
 * the blended value to the object. Play stamps the start and shows the `from` value at once, even
 * while the delay runs. Update does nothing until the delay has passed, then picks the progress by
 * repeat mode and hands it to Apply.
 */
#include "engine/UiTween.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Timing.h"
#include "engine/Ui.h"

namespace eng {

float ApplyEase(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Overshoots before settling: t = 0.5 gives about 1.09, and t = 1 gives exactly 1.
    case Ease::OutBack: {
      const float c = 1.70158f, u = t - 1;
      return 1 + (c + 1) * u * u * u + c * u * u;
    }
    // Four parabolas that meet at 1, each later one dipping less: down to 0, 0.75, 0.9375 and
    // 0.984375.
    case Ease::OutBounce: {
      const float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
      }
      if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
      }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
    case Ease::OutElastic:
      // At t = 1 the formula would give about 1.0005, so the ends are returned exactly.
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

void UiTween::OnEnable() {
  if (playOnShow) Play();
}

void UiTween::Play() {
  playing_ = true;
  started_ = false;
  playStart_ = Now();
  Apply(0);
}

void UiTween::Update() {
  if (!playing_) return;
  const double elapsed = Now() - playStart_ - delay;
  if (elapsed < 0) return;
  // Fires once per Play, on the first update after the delay.
  if (!started_) {
    started_ = true;
    onPlay.Invoke();
  }
  // A tween of no length ends on the first frame after the one it was played in.
  const float span = duration > 0 ? duration : 1e-6f;
  if (repeat == Repeat::Once) {
    const PhaseProgress p = PhaseAt(elapsed, span);
    Apply(ApplyEase(ease, p.t));
    if (p.done) {
      // Cleared before the event, so a listener that calls Play again keeps the new run going.
      playing_ = false;
      onComplete.Invoke();
    }
    return;
  }
  // Repeating modes never clear playing_, so onComplete does not fire for them.
  float t = static_cast<float>(elapsed / span);
  const float cycles = std::floor(t);
  t -= cycles;
  // Odd cycles run backwards: with a span of 0.5 s, 0.65 s elapsed is 1.3 cycles, so 0.3 becomes
  // 0.7.
  if (repeat == Repeat::PingPong && static_cast<long>(cycles) % 2 == 1) t = 1 - t;
  Apply(ApplyEase(ease, t));
}

void UiTween::Apply(float e) {
  switch (kind) {
    case Kind::Move: transform().SetLocalPosition(Lerp(from, to, e)); break;
    case Kind::Scale: transform().SetLocalScale(Lerp(from, to, e)); break;
    case Kind::Fade: {
      const float a = Lerp(fromAlpha, toAlpha, e);
      GameObject& o = gameObject();
      if (auto* text = o.GetComponent<UiText>()) text->color.a = a;
      if (auto* image = o.GetComponent<UiImage>()) image->color.a = a;
      if (auto* sprite = o.GetComponent<SpriteRenderer>()) sprite->color.a = a;
      break;
    }
  }
}

void UiTween::Reflect(FieldReader& f) {
  f.Field("kind", kind);
  f.Field("from", from);
  f.Field("to", to);
  f.Field("fromAlpha", fromAlpha);
  f.Field("toAlpha", toAlpha);
  f.Duration("duration", duration);
  f.Duration("delay", delay);
  f.Field("ease", ease);
  f.Field("repeat", repeat);
  f.Field("playOnShow", playOnShow);
  f.Field("onPlay", onPlay);
  f.Field("onComplete", onComplete);
}

void UiTween::Methods(MethodTable& t) { t.Add("Play", [this] { Play(); }); }

}  // namespace eng
