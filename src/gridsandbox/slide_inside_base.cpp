/*
 * Plays the timed sequences that bring a weapon out of its bay and take it back: door, pause,
 * movement, pause, door. One routine handle holds whichever sequence is running, and three flags
 * record whether it has begun, has finished coming out, or is leaving. Those flags decide which
 * calls to Show and Hide take effect.
 */
#include "gridsandbox/slide_inside_base.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_controller.h"
#include "gridsandbox/item_scene_controller.h"

using namespace engine;

namespace {

constexpr float kPause = 1;
constexpr float kShortPause = 0.5F;
constexpr float kPreviewAlpha = 0.5F;

}  // namespace

void SlideInsideBase::Describe(Class<SlideInsideBase>& c) {
  c.Field("hideTransform", &SlideInsideBase::hideTransform)
      .Field("showTransform", &SlideInsideBase::showTransform)
      .Field("duration", &SlideInsideBase::duration)
      .Field("OnBeginSlide", &SlideInsideBase::OnBeginSlide)
      .Field("OnEndSlide", &SlideInsideBase::OnEndSlide)
      .Field("doorAnim", &SlideInsideBase::doorAnim)
      .Field("hole", &SlideInsideBase::hole)
      .Field("rangeCircle", &SlideInsideBase::rangeCircle)
      .Field("ShowRangeCircle", &SlideInsideBase::ShowRangeCircle)
      .Operation("Show", &SlideInsideBase::Show)
      .Operation("Hide", &SlideInsideBase::Hide);
}

void SlideInsideBase::OnWake() {
  weapon_ = GetInTree<ItemController>();
  if (weapon_) wpTransforme = &weapon_->object();
  hole->SetActive(false);
}

void SlideInsideBase::OnStart() {
  if (!hasStart) SetWeaponAlpha(kPreviewAlpha);
}

void SlideInsideBase::OnDisable() {
  // A drag to another side switches this one off in mid-slide; it has to start over when it is next used.
  slide_.Stop();
  // A bay stopped halfway out may be shown again, while one that was fully out keeps ignoring
  // Show.
  hasStart = isOut_;
  isLeaving_ = false;
}

void SlideInsideBase::Show() {
  // The activity test comes first, so a call on an inactive bay does not use up the one slide-out.
  if (!object().IsActive() || std::exchange(hasStart, true)) return;
  slide_ = Run(SlideOut());
}

void SlideInsideBase::Hide() {
  if (std::exchange(isLeaving_, true)) return;
  // Blocks a later Show; stopping the slide-out below then leaves only one routine moving the
  // weapon.
  hasStart = true;
  slide_.Stop();
  slide_ = Run(SlideBack());
}

Routine SlideInsideBase::SlideOut() {
  OnBeginSlide.Invoke();
  // Moved inside before it turns opaque, so the weapon does not flash up where its preview stood.
  if (wpTransforme) wpTransforme->SetPosition(hideTransform->Position());
  SetWeaponAlpha(1);
  OpenDoor();
  co_await Seconds(kPause);
  if (ShowRangeCircle && rangeCircle) TweenFade(*rangeCircle, 0, kShortPause);
  co_await Slide(hideTransform, showTransform);
  co_await Seconds(kPause);
  co_await CloseDoor();
  isOut_ = true;
  OnEndSlide.Invoke();
  if (weapon_) weapon_->OnSlidOut();
}

Routine SlideInsideBase::SlideBack() {
  OnBeginSlide.Invoke();
  co_await Seconds(kPause);
  if (weapon_) weapon_->OnSlidingBack();
  OpenDoor();
  co_await Seconds(kPause);
  co_await Slide(showTransform, hideTransform);
  co_await Seconds(kShortPause);
  co_await CloseDoor();
  // The bay destroys its own object only if RemovePlacedItem reports that it did not remove the
  // item.
  if (!grid::RemovePlacedItem(*this)) object().Destroy();
}

Routine SlideInsideBase::Slide(Ref<Object> from, Ref<Object> to) {
  // The two pauses of SlideOut come off the total: a duration of 3 leaves 1 second of movement.
  // The floor of one frame keeps the divisor positive for durations of 2 or less.
  const float seconds = std::max(duration - 2 * kPause, kFrameSeconds);
  // The weapon's object is tested at every step because it can disappear while the routine waits
  // for a frame.
  for (float share = 0; share < 1 && wpTransforme;) {
    share += FrameTime() / seconds;
    wpTransforme->SetPosition(Lerp(from->Position(), to->Position(), share));
    co_await NextFrame();
  }
}

void SlideInsideBase::SetWeaponAlpha(float alpha) const {
  if (!weapon_) return;
  for (const auto& picture : weapon_->GetAllInTree<SpriteRenderer>()) picture->color.a = alpha;
  for (const auto& chain : weapon_->GetAllInTree<LineRenderer>()) chain->color.a = alpha;
}

void SlideInsideBase::OpenDoor() {
  hole->SetActive(true);
  doorAnim->SetTrigger("open");
}

Routine SlideInsideBase::CloseDoor() {
  doorAnim->ResetTrigger("open");
  doorAnim->SetTrigger("close");
  co_await Seconds(kShortPause);
  hole->SetActive(false);
}
