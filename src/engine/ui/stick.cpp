/*
 * Turns a finger's drag or the direction keys into a vector at most 1 long. Both go through
 * `Deflect`, which moves the knob and raises the events when the hold begins or ends. The first
 * finger owns the stick until it lifts, and the keys are not read meanwhile.
 */
#include "engine/ui/stick.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/key_cap.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

/// How far the knob travels, as a share of the stick's size.
constexpr float kTravel = 0.33F;

}  // namespace

void Stick::Describe(Class<Stick>& c) {
  c.Base<Control>().Field("knob", &Stick::knob).Field("keys", &Stick::keys).Field("deadZone", &Stick::deadZone);
  c.Field("horizontal", &Stick::horizontal).Field("vertical", &Stick::vertical);
  c.Field("onDown", &Stick::onDown).Field("onUp", &Stick::onUp).Readout("direction", &Stick::Direction);
}

void Stick::PaintOver(Painter& painter, const Placement& placement, Color tint) const {
  if (keys == input::DirectionKeys::kNone) return;
  PaintKeyCap(painter, placement, tint, keys == input::DirectionKeys::kArrows ? "Arrows" : "WASD");
}

void Stick::OnFrame() {
  if (finger_) return;
  const Vec2 pointing = input::KeyDirection(keys);
  const bool held = !pointing.IsZero() && IsUsable() && PixelThatPresses(object());
  // The frame after the keys are let go still passes, because `held_` is set; it centres the knob
  // and raises `onUp` once.
  if (held || held_) Deflect(held ? pointing : Vec2{}, held);
}

void Stick::OnDisable() {
  finger_.reset();
  if (!IsUnloading()) Deflect({}, false);
}

void Stick::OnDragBegin(const Pointer& pointer) {
  if (!finger_ && IsUsable()) finger_ = pointer.id;
}

void Stick::OnDrag(const Pointer& pointer) {
  // A fraction of 0.83 across is 0.33 from the middle, which gives a full deflection of 1.
  if (finger_ == pointer.id)
    Deflect((PlacementOf(object()).Fraction(pointer.position) - Vec2{0.5F, 0.5F}) / kTravel, true);
}

void Stick::OnDragEnd(const Pointer& pointer) {
  if (finger_ != pointer.id) return;
  finger_.reset();
  Deflect({}, false);
}

void Stick::Deflect(Vec2 deflection, bool held) {
  deflection = deflection * Vec2{horizontal ? 1 : 0, vertical ? 1 : 0};
  if (deflection.Length() > 1) deflection = deflection.Normalized();
  // The dead zone affects only what is read; the knob below still follows small deflections.
  direction_ = deflection.Length() < deadZone ? Vec2{} : deflection;
  if (knob) knob->SetLocalPosition(deflection * PlacementOf(object()).size * kTravel);
  if (held == held_) return;
  // Set before the event, so that a handler already reads the new direction and hold.
  held_ = held;
  (held ? onDown : onUp).Invoke();
}

}  // namespace engine::ui
