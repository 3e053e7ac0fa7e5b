#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Ui.h"

namespace Orvane {

// Plays up to three tweens side by side on an interface text: its local
// scale, its colour and its local position. Every enable snaps the object back
// to the values it had when first enabled and plays them again, so showing the
// text object is all it takes to replay the effect.
class MyTween : public eng::Component {
 public:
  static constexpr const char* kTypeName = "MyTween";

  bool scaleEnabled = false;
  float scaleTime = 0;
  eng::Vec3 endScale{0, 0, 0};
  bool scaleRelative = false;
  eng::EventList scaleCompleteCallback;

  bool colorEnabled = false;
  float colorTime = 0;
  float colorDelay = 0;
  eng::Color endColor{0, 0, 0, 0};
  eng::EventList colorCompleteCallback;

  bool moveEnabled = false;
  float moveTime = 0;
  float moveDelay = 0;
  eng::Vec3 endPosition{0, 0, 0};
  bool moveRelative = false;
  eng::EventList moveCompleteCallback;

  bool isPlaying() const { return isPlaying_; }

  void OnEnable() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  void CaptureInitialValues();
  void Restart();
  void StepScale(double now);
  void StepMove(double now);
  void StepColor(double now);

  bool initialized_ = false;
  eng::Ref<eng::UiText> text_;
  bool isPlaying_ = false;

  // The targets are taken with the start values, once: later edits of the
  // end settings do not change a replay.
  eng::Vec3 initialScale_, targetScale_;
  eng::Color initialColor_, targetColor_;
  eng::Vec3 initialPosition_, targetPosition_;

  eng::Vec3 scaleFrom_, scaleTo_;
  double scaleStartTime_ = 0;
  bool scaleDone_ = false;

  eng::Color colorFrom_, colorTo_;
  double colorStartTime_ = 0;
  bool colorDone_ = false;
  bool colorDelayPending_ = false;

  eng::Vec3 moveFrom_, moveTo_;
  double moveStartTime_ = 0;
  bool moveDone_ = false;
  bool moveDelayPending_ = false;
};

}  // namespace Orvane
