/*
 * Puts the chosen sprite on the object's image when the wanted index differs from the last one
 * applied; Update repeats the check, so a direct write to the public index takes effect too.
 */
#include "presentation/ImageArrayScript.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace Orvane {

void ImageArrayScript::SetImageIndex(int n) {
  if (!image_) image_ = gameObject().GetComponent<eng::UiImage>();
  // A rejected frame leaves index, and so the picture, unchanged.
  if (!HasFrame(n)) return;
  index = n;
  UpdateImage();
}

void ImageArrayScript::UpdateImage() {
  if (shownIndex_ == index || shownIndex_ >= static_cast<int>(spriteArray.size()) ||
      !HasFrame(index))
    return;
  if (eng::UiImage* image = image_.Get()) image->SetOverrideSprite(spriteArray[index]);
  shownIndex_ = index;
}

void ImageArrayScript::OnCreate() { image_ = gameObject().GetComponent<eng::UiImage>(); }

void ImageArrayScript::Update() { UpdateImage(); }

void ImageArrayScript::Reflect(eng::FieldReader& f) {
  f.Field("spriteArray", spriteArray);
  f.Field("index", index);
}

}  // namespace Orvane
