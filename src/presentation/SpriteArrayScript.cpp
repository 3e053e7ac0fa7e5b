/*
 * Swaps the picture on a sprite renderer according to an index into a list. SetSpriteIndex and the
 * timer in UpdateSprite only move the index; the renderer is written afterwards, if the index
 * differs from shownIndex_, the frame last drawn from the list.
 */
#include "presentation/SpriteArrayScript.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace Orvane {

void SpriteArrayScript::SetSpriteIndex(int n) {
  if (HasFrame(n)) index = n;
}

void SpriteArrayScript::OverrideSprite(const eng::Sprite& s) {
  if (eng::SpriteRenderer* renderer = spriteRenderer_.Get()) renderer->sprite = s;
}

void SpriteArrayScript::UpdateSprite() {
  const double now = Now();
  if (autoAnimate && now - lastFrameTime_ > autoAnimateDelay) {
    // With three frames the index runs 0, 1, 2, 0. An empty list fails both checks and leaves it
    // alone.
    const int next = HasFrame(index + 1) ? index + 1 : 0;
    lastFrameTime_ = now;
    if (HasFrame(next)) index = next;
  }
  if (shownIndex_ == index || shownIndex_ >= static_cast<int>(spriteArray.size()) ||
      !HasFrame(index))
    return;
  if (eng::SpriteRenderer* renderer = spriteRenderer_.Get()) renderer->sprite = spriteArray[index];
  shownIndex_ = index;
}

void SpriteArrayScript::OnCreate() {
  spriteRenderer_ = gameObject().GetComponent<eng::SpriteRenderer>();
  lastFrameTime_ = Now();
}

void SpriteArrayScript::Update() { UpdateSprite(); }

void SpriteArrayScript::Reflect(eng::FieldReader& f) {
  f.Field("spriteArray", spriteArray);
  f.Field("autoAnimate", autoAnimate);
  f.Duration("autoAnimateDelay", autoAnimateDelay);
  f.Field("index", index);
}

}  // namespace Orvane
