#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace Orvane {

// Shows one frame of a list of sprites on the renderer of its object. Users
// pick the frame with SetSpriteIndex; it can also step through the frames on
// its own at a fixed pace. A frame is drawn only when it differs from the one
// on screen, so setting the same frame every frame costs nothing.
class SpriteArrayScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SpriteArrayScript";

  int index = 0;
  bool autoAnimate = false;
  float autoAnimateDelay = 0.1f;
  // Entries may be replaced at run time; the new picture shows at the next
  // change of index.
  std::vector<eng::Sprite> spriteArray;

  // Out-of-range frames are ignored; the frame is drawn at the next update.
  void SetSpriteIndex(int n);
  // Shows s at once and keeps it until the index next changes.
  void OverrideSprite(const eng::Sprite& s);
  void UpdateSprite();

  int shownIndex() const { return shownIndex_; }

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  bool HasFrame(int n) const { return n >= 0 && n < static_cast<int>(spriteArray.size()); }

  int shownIndex_ = -1;
  eng::Ref<eng::SpriteRenderer> spriteRenderer_;
  double lastFrameTime_ = 0;
};

}  // namespace Orvane
