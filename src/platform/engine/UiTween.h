#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/FieldReader.h"
#include "engine/Math.h"

namespace eng {

// Easing curves of the scene-configured tweens.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutBounce, OutElastic };
float ApplyEase(Ease ease, float t);

template <>
struct EnumNames<Ease> {
  static constexpr std::array<std::pair<std::string_view, Ease>, 7> entries{
      {{"linear", Ease::Linear},
       {"inQuad", Ease::InQuad},
       {"outQuad", Ease::OutQuad},
       {"inOutQuad", Ease::InOutQuad},
       {"outBack", Ease::OutBack},
       {"outBounce", Ease::OutBounce},
       {"outElastic", Ease::OutElastic}}};
};

// A tween configured in the scene data on an interface object: it moves,
// scales or fades its object from one value to another whenever the object is
// shown, and calls an event list when it starts playing and when it completes.
class UiTween : public Component {
 public:
  static constexpr const char* kTypeName = "UiTween";
  enum class Kind { Move, Scale, Fade };
  enum class Repeat { Once, Loop, PingPong };

  Kind kind = Kind::Move;
  Vec3 from;                // local position or scale
  Vec3 to;
  float fromAlpha = 0;      // fades
  float toAlpha = 1;
  float duration = 0.5f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  Repeat repeat = Repeat::Once;
  bool playOnShow = true;
  EventList onPlay;
  EventList onComplete;

  // Starts again from `from`; the delay runs first.
  void Play();
  bool playing() const { return playing_; }

  void OnEnable() override;
  void Update() override;
  void Reflect(FieldReader& fields) override;
  void Methods(MethodTable& table) override;

 private:
  void Apply(float eased);
  bool playing_ = false;
  bool started_ = false;
  double playStart_ = 0;
};

template <>
struct EnumNames<UiTween::Kind> {
  static constexpr std::array<std::pair<std::string_view, UiTween::Kind>, 3> entries{
      {{"move", UiTween::Kind::Move}, {"scale", UiTween::Kind::Scale}, {"fade", UiTween::Kind::Fade}}};
};
template <>
struct EnumNames<UiTween::Repeat> {
  static constexpr std::array<std::pair<std::string_view, UiTween::Repeat>, 3> entries{
      {{"once", UiTween::Repeat::Once},
       {"loop", UiTween::Repeat::Loop},
       {"pingPong", UiTween::Repeat::PingPong}}};
};

}  // namespace eng
