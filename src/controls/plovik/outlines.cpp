/*
 * Draws a coloured rim around a sprite, and a rectangle from where the first finger came down to
 * where it is now. The rim is set at the start or on request; the rectangle is rebuilt on each
 * frame with a touch and stays as last drawn once the finger lifts.
 */
#include "controls/plovik/outlines.h"

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Plovik {

void SpriteOutline::Describe(Class<SpriteOutline>& c) {
  c.Field("color", &SpriteOutline::color)
      .Field("outlineSize", &SpriteOutline::outlineSize)
      .Field("sprt", &SpriteOutline::sprt);
}

void SpriteOutline::OnStart() {
  if (sprt) Get<SpriteRenderer>()->sprite = sprt;
  ShowRim(color);
}

void SpriteOutline::ShowRim(Color rim) const {
  const auto picture = Get<SpriteRenderer>();
  if (!picture || !picture->sprite) return;
  picture->highlight = rim;
  // Turns picture pixels into world units: 5 pixels at 100 per unit give 0.05.
  picture->highlightWidth = static_cast<float>(outlineSize) / picture->sprite.PixelsPerUnit();
}

void DrawRect::Describe(Class<DrawRect>& c) { c.Field("areaText", &DrawRect::areaText); }

void DrawRect::OnStart() {
  Get<LineRenderer>()->points.clear();
  ShowArea(0);
}

void DrawRect::OnFrame() {
  if (input::Touches().empty()) return;
  const input::Touch& touch = input::Touches().front();
  const Vec2 now = ScreenToWorld(touch.position);
  // Kept as a world point, so this corner stays in place if the camera moves.
  if (touch.Began()) pressed_ = now;
  // The corners go round in order, so the line does not cross itself: (0,0) to (2,3) gives (0,0),
  // (0,3), (2,3), (2,0) and an area of 6.
  Get<LineRenderer>()->points = {pressed_, {pressed_.x, now.y}, now, {now.x, pressed_.y}};
  ShowArea(std::abs((now.x - pressed_.x) * (now.y - pressed_.y)));
}

void DrawRect::ShowArea(float area) const { areaText->text = fmt::format("Area = {:g}", area); }

}  // namespace Plovik
