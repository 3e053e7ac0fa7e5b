#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/EventList.h"
#include "engine/FieldReader.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace eng {

class Scene;

// Interface objects live in canvas units (1 unit = 1 px of the 1280 x 720
// canvas, origin at its centre, y up); their transform places the centre of
// their rectangle.
class UiRect : public Component {
 public:
  static constexpr const char* kTypeName = "UiRect";
  Vec2 size{100, 100};
  // The point of the rectangle that sits at the object's position, from
  // (0, 0) bottom-left to (1, 1) top-right: a bar anchored at (0, 0.5)
  // shrinks towards its left end.
  Vec2 pivot{0.5f, 0.5f};
  void Reflect(FieldReader& fields) override;
};

// The rectangle an interface object covers on the canvas, in screen pixels
// (origin top-left), taking its parents' scale into account.
struct CanvasBox {
  Vec2 center;
  Vec2 size;
  bool Contains(Vec2 p) const;
};
CanvasBox ScreenBoxOf(const Component& element);
Vec2 RectSizeOf(const Component& element);

// An interface picture, or a plain coloured rectangle when it has none.
class UiImage : public Component {
 public:
  static constexpr const char* kTypeName = "UiImage";
  Sprite sprite;
  Color color;
  // Shown instead of `sprite` while set; the base picture stays as it was.
  Sprite overrideSprite;
  bool hasOverride = false;

  void SetOverrideSprite(const Sprite& s) {
    overrideSprite = s;
    hasOverride = true;
  }
  void Draw(DrawContext& context) const override;
  void Reflect(FieldReader& fields) override;
};

class UiText : public Component {
 public:
  static constexpr const char* kTypeName = "UiText";
  std::string text;
  FontRef font;
  float fontSize = 32;
  Color color;
  TextAlign align = TextAlign::Center;
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;

  void Draw(DrawContext& context) const override;
  void Reflect(FieldReader& fields) override;
};

// Calls its event list when a tap lands on its rectangle while it is shown.
class UiButton : public Component {
 public:
  static constexpr const char* kTypeName = "UiButton";
  EventList onClick;
  bool interactable = true;
  // Whether the keyboard and gamepad focus stops here; a button that acts in
  // the middle of a run stays out of its way.
  bool focusable = true;

  void Click() const { onClick.Invoke(); }
  void Reflect(FieldReader& fields) override;
};

// Draws a glow around the button the keyboard or gamepad focus is on, in
// front of it: `roundSprite` around squarish buttons, `wideSprite` around
// long ones, each `margin` px beyond the button's edge and gently pulsing.
class UiFocusMarker : public Component {
 public:
  static constexpr const char* kTypeName = "UiFocusMarker";
  Sprite roundSprite;
  Sprite wideSprite;
  float margin = 10;
  Color color;

  void Draw(DrawContext& context) const override;
  void Reflect(FieldReader& fields) override;
};

template <>
struct EnumNames<TextAlign> {
  static constexpr std::array<std::pair<std::string_view, TextAlign>, 3> entries{
      {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}};
};

// A pointer tap presses the topmost shown button under it (inside the modal,
// while one is up).
void DispatchPointerTap(Scene& scene, Vec2 screenPoint);
// A scripted press clicks the shown button bound to that handler, if any
// (inside the modal, while one is up).
void DispatchScriptedPress(Scene& scene, const std::string& handler);

}  // namespace eng
