#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"

namespace Orvane {

// Shows one frame of a list of sprites on the interface image of its object,
// as the image's override picture (its base picture stays as it was).
class ImageArrayScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ImageArrayScript";

  int index = 0;
  std::vector<eng::Sprite> spriteArray;

  // Shows the frame at once, so it works on an object that is hidden or not
  // created yet; out-of-range frames are ignored.
  void SetImageIndex(int n);
  void UpdateImage();

  int shownIndex() const { return shownIndex_; }

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  bool HasFrame(int n) const { return n >= 0 && n < static_cast<int>(spriteArray.size()); }

  int shownIndex_ = -1;
  eng::Ref<eng::UiImage> image_;
};

}  // namespace Orvane
