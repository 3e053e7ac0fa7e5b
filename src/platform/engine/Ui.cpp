/*
 * Places interface elements on the canvas, hands them to the draw context and finds the button a
 * press is meant for. Drawing and tap testing share PlacementOf, which combines the transform with
 * the object's UiRect, or with default values when it has none. Drawing maps to the screen through
 * the context, while tap testing has no context and uses a fixed 1280 x 720 canvas. Both
 * dispatchers walk the scene's objects from last to first and click one button at most.
 */
#include "engine/Ui.h"

#include <cmath>

#include "engine/DrawContext.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {

bool CanvasBox::Contains(Vec2 p) const {
  // Sizes carry the sign of the scale, so a mirrored element has a negative one; the absolute
  // value keeps it tappable. Points exactly on the edge count as inside.
  return std::abs(p.x - center.x) <= std::abs(size.x) / 2 &&
         std::abs(p.y - center.y) <= std::abs(size.y) / 2;
}

Vec2 RectSizeOf(const Component& element) {
  const UiRect* rect = element.gameObject().GetComponent<UiRect>();
  // The same default as UiRect's own, so an element without that component behaves like one with
  // an untouched rectangle.
  return rect ? rect->size : Vec2{100, 100};
}

namespace {

Vec2 PivotOf(const Component& element) {
  const UiRect* rect = element.gameObject().GetComponent<UiRect>();
  return rect ? rect->pivot : Vec2{0.5f, 0.5f};
}

}  // namespace

namespace {

struct Placement {
  Vec2 center;  // screen px
  Vec2 size;    // screen px, scaled
  float degrees;
};

// `canvasSize` matters only when `context` is null; otherwise the context does the mapping.
Placement PlacementOf(const Component& element, const DrawContext* context, Vec2 canvasSize) {
  const Transform& t = element.transform();
  const Vec3 p = t.position();
  const Vec3 s = t.lossyScale();
  const Vec2 size = RectSizeOf(element);
  // With pivot (0, 0.5), a width of 200 and scale 1, the centre lies (0.5 - 0) * 200 = 100 to the
  // right of the object's position.
  const Vec2 pivot = PivotOf(element);
  // The centre lies away from the pivot by the rest of the rectangle.
  const Vec2 toCenter{(0.5f - pivot.x) * size.x * s.x, (0.5f - pivot.y) * size.y * s.y};
  const Vec2 canvas{p.x + toCenter.x, p.y + toCenter.y};
  // Canvas y runs up from the centre and screen y down from the top, hence the minus: on 1280 x
  // 720, canvas (0, 100) becomes screen (640, 260).
  const Vec2 screen = context ? context->CanvasToScreen(canvas)
                              : Vec2{canvasSize.x / 2 + canvas.x, canvasSize.y / 2 - canvas.y};
  return {screen, {size.x * s.x, size.y * s.y}, t.rotation()};
}

}  // namespace

CanvasBox ScreenBoxOf(const Component& element) {
  // The point tested against this box must therefore be in 1280 x 720 pixels too.
  const Placement p = PlacementOf(element, nullptr, {1280, 720});
  return {p.center, p.size};
}

void UiRect::Reflect(FieldReader& f) {
  f.Field("size", size);
  f.Field("pivot", pivot);
}

void UiImage::Draw(DrawContext& context) const {
  if (color.a <= 0) return;
  const Placement p = PlacementOf(*this, &context, context.canvasSize());
  DrawQuad q;
  // The flag decides, not the sprite, so an override without a picture still hides the base one.
  q.picture = hasOverride ? overrideSprite.picture : sprite.picture;
  q.center = p.center;
  q.size = p.size;
  q.degrees = p.degrees;
  q.tint = color;
  context.AddInterface(q);
}

void UiImage::Reflect(FieldReader& f) {
  f.Field("sprite", sprite);
  f.Field("color", color);
}

void UiText::Draw(DrawContext& context) const {
  if (text.empty() || color.a <= 0) return;
  const Placement p = PlacementOf(*this, &context, context.canvasSize());
  const Vec3 scale = transform().lossyScale();
  DrawText d;
  d.text = text;
  d.font = font.index;
  d.pixelSize = fontSize;
  d.center = p.center;
  // The box is passed unscaled, as the scale goes separately in `d.scale`, taken from the x axis
  // alone.
  d.box = RectSizeOf(*this);
  d.align = align;
  d.color = color;
  d.scale = scale.x;
  d.outline = outlineColor;
  d.outlinePx = outlineWidth;
  context.AddInterface(d);
}

void UiText::Reflect(FieldReader& f) {
  f.Field("text", text);
  f.Field("font", font);
  f.Field("fontSize", fontSize);
  f.Field("color", color);
  f.Field("align", align);
  f.Field("outlineColor", outlineColor);
  f.Field("outlineWidth", outlineWidth);
}

void UiButton::Reflect(FieldReader& f) {
  f.Field("onClick", onClick);
  f.Field("interactable", interactable);
  f.Field("focusable", focusable);
}

void UiFocusMarker::Draw(DrawContext& context) const {
  // The marker takes its place, size and angle from the focused button, not from its own
  // transform.
  const UiButton* button = scene().FocusedButton();
  if (!button || color.a <= 0) return;
  const Placement p = PlacementOf(*button, &context, context.canvasSize());
  // A 150 x 100 button gets the wide sprite, a 140 x 100 one the round sprite.
  constexpr float kWideFrom = 1.5f;  // width over height
  // One slow breath every 75 frames, paused or not.
  const double phase = 2 * static_cast<double>(kPi) * static_cast<double>(scene().steps()) / 75;
  // Swings between 0.965 and 1.035.
  const float pulse = 1 + 0.035f * static_cast<float>(std::sin(phase));
  DrawQuad q;
  q.picture = std::abs(p.size.x) >= kWideFrom * std::abs(p.size.y) ? wideSprite.picture
                                                                   : roundSprite.picture;
  q.center = p.center;
  // Absolute sizes make the margin widen a mirrored button's glow as well. At margin 10, a 100 px
  // side gives 120, times the pulse.
  q.size = {(std::abs(p.size.x) + 2 * margin) * pulse, (std::abs(p.size.y) + 2 * margin) * pulse};
  q.degrees = p.degrees;
  q.tint = color;
  context.AddInterface(q);
}

void UiFocusMarker::Reflect(FieldReader& f) {
  f.Field("roundSprite", roundSprite);
  f.Field("wideSprite", wideSprite);
  f.Field("margin", margin);
  f.Field("color", color);
}

void DispatchPointerTap(Scene& scene, Vec2 screenPoint) {
  // Later objects draw on top, so they get the tap first.
  const auto& objects = scene.objects();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    const UiButton* b = (*it)->GetComponent<UiButton>();
    // A button that cannot be pressed is passed over rather than swallowing the tap, so one
    // beneath it can still take it.
    if (!b || !b->interactable || !b->IsActiveAndEnabled() || !scene.InputReaches(**it)) continue;
    if (ScreenBoxOf(*b).Contains(screenPoint)) {
      b->Click();
      // Leaving at once keeps one tap to one button, and the iterator is not touched after the
      // handlers have run.
      return;
    }
  }
}

// Matches by handler instead of position; when several buttons call the same one, the latest in
// the scene's order is clicked. Nothing happens when none qualifies.
void DispatchScriptedPress(Scene& scene, const std::string& handler) {
  const auto& objects = scene.objects();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    const UiButton* b = (*it)->GetComponent<UiButton>();
    if (b && b->interactable && b->IsActiveAndEnabled() && scene.InputReaches(**it) &&
        b->onClick.Calls(handler)) {
      b->Click();
      return;
    }
  }
}

}  // namespace eng
