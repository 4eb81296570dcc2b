/*
 * Shoots a bow with a coroutine that moves the string and the visible arrow from `stretch` to
 * `coincide` over several frames, then creates the flying arrow. While a draw runs, `OnLateFrame`
 * leaves the string to it; otherwise it shows the bow either drawn or slack, depending on
 * `isShoting`.
 */
#include "weapons/bow.h"

#include "engine/graphics/line_renderer.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace weapons {
namespace {
/// Draws a second, for each second of `shootDuration`.
constexpr float kDrawRate = 10;
constexpr float kArrowSeconds = 5;
}  // namespace

template <class SetWeapon>
void Bow<SetWeapon>::Describe(Class<Bow>& c) {
  c.template Base<SetWeapon>()
      .Field("lineRenderer", &Bow::lineRenderer)
      .Field("top", &Bow::top)
      .Field("bottom", &Bow::bottom)
      .Field("stretch", &Bow::stretch)
      .Field("coincide", &Bow::coincide)
      .Field("visibleArrow", &Bow::visibleArrow);
}

template <class SetWeapon>
Routine Bow<SetWeapon>::Draw(bool aimed) {
  ++drawsRunning_;
  for (float t = 0; t < 1;) {
    // A `shootDuration` of 0.5 adds 5 a second, so the draw lasts about 0.2 seconds; a larger
    // value makes it shorter.
    t += FrameTime() * this->shootDuration * kDrawRate;
    Nock(t);
    co_await EndOfFrame();
  }
  // A count and not a flag, because the first of two overlapping draws to end must not hand the
  // string back to `OnLateFrame`.
  --drawsRunning_;
  // A bow that was let go meanwhile must not put itself back into the hand.
  if (aimed && this->secondHold) this->ActiveShooting();
  // The arrow is created even if the bow was let go during the draw.
  this->CreatBulletArrow(visibleArrow, kArrowSeconds);
}

template <class SetWeapon>
void Bow<SetWeapon>::OnLateFrame() {
  if (drawsRunning_ > 0) return;
  if (this->isShoting) {
    Nock(0);
  } else {
    lineRenderer->points = {top->LocalPosition(), bottom->LocalPosition()};
    visibleArrow->SetActive(false);
  }
}

template <class SetWeapon>
void Bow<SetWeapon>::Nock(float share) {
  const Vec2 nock = Lerp(stretch->LocalPosition(), coincide->LocalPosition(), share);
  visibleArrow->SetActive(true);
  visibleArrow->SetLocalPosition(nock);
  lineRenderer->points = {top->LocalPosition(), nock, bottom->LocalPosition()};
}

template class Bow<Plovik::RangedWeapon>;
template class Bow<Kelmar::RangedWeapon>;

}  // namespace weapons
