/*
 * Runs a change of form as one coroutine: it opens the hole, discards the old titan, fades its
 * figure out, moves to the arrival point, fades the new figure in and asks the subclass for the
 * real titan. The handle in change_ counts as running until that titan has its controls, and a
 * request made before then is dropped.
 */
#include "creatures/titans/transformer.h"

#include "creatures/titans/titan.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace titans {
namespace {

constexpr float kPauseSeconds = 0.5F;
constexpr float kFadeOutSeconds = 0.7F;
constexpr float kCarFadeInSeconds = 1.8F;
constexpr float kTitanFadeInSeconds = 1.3F;
/// In the order of `Form`.
constexpr Form kOtherForm[] = {Form::kWingedCar, Form::kWingedTitan, Form::kGunnerCar, Form::kGunnerTitan};

// The figure is hidden when the seconds run out, whatever the clip's length, so each time constant
// has to suit its clip.
Routine Show(Ref<Skeleton> figure, std::string clip, float seconds) {
  figure->object().SetActive(true);
  figure->Play(clip, false);
  co_await Seconds(seconds);
  figure->object().SetActive(false);
}

}  // namespace

void Transformer::Describe(Class<Transformer>& c) {
  c.Field("Hole", &Transformer::Hole)
      .Field("SkeletonWingedTitan", &Transformer::SkeletonWingedTitan)
      .Field("SkeletonWingedCar", &Transformer::SkeletonWingedCar)
      .Field("SkeletonGunnerTitan", &Transformer::SkeletonGunnerTitan)
      .Field("SkeletonGunnerCar", &Transformer::SkeletonGunnerCar)
      .Field("WingedTitanFadeOut", &Transformer::WingedTitanFadeOut)
      .Field("WingedTitanFadeIn", &Transformer::WingedTitanFadeIn)
      .Field("WingedCarFadeOut", &Transformer::WingedCarFadeOut)
      .Field("WingedCarFadeIn", &Transformer::WingedCarFadeIn)
      .Field("GunnerTitanFadeOut", &Transformer::GunnerTitanFadeOut)
      .Field("GunnerTitanFadeIn", &Transformer::GunnerTitanFadeIn)
      .Field("GunnerCarFadeOut", &Transformer::GunnerCarFadeOut)
      .Field("GunnerCarFadeIn", &Transformer::GunnerCarFadeIn);
}

void Transformer::Transfer(Titan& titan, Form from, float x) {
  if (!IsChanging()) change_ = Run(StartTransfer(&titan, from, x));
}

Transformer::FadeFigure Transformer::FigureOf(Form form) const {
  if (form == Form::kWingedTitan) return {SkeletonWingedTitan, WingedTitanFadeOut, WingedTitanFadeIn};
  if (form == Form::kWingedCar) return {SkeletonWingedCar, WingedCarFadeOut, WingedCarFadeIn};
  if (form == Form::kGunnerTitan) return {SkeletonGunnerTitan, GunnerTitanFadeOut, GunnerTitanFadeIn};
  return {SkeletonGunnerCar, GunnerCarFadeOut, GunnerCarFadeIn};
}

Routine Transformer::StartTransfer(Ref<Titan> old, Form from, float xPos) {
  // kGunnerCar has the value 3 and entry 3 is kGunnerTitan; reordering Form without the table
  // would pair the wrong forms.
  const Form to = kOtherForm[static_cast<int>(from)];
  const FadeFigure leaving = FigureOf(from);
  const FadeFigure arriving = FigureOf(to);

  object().SetPosition({xPos, FloorHeight()});
  Hole->Play();
  co_await Seconds(kPauseSeconds);

  // The titan may have gone during the pause, so the reference is tested before use.
  if (old) Discard(*old);
  co_await Show(leaving.skeleton, leaving.fadeOut, kFadeOutSeconds);

  Hole->Stop();
  object().SetPosition(ArrivalPoint(to, xPos));
  co_await Seconds(kPauseSeconds);
  // Into a car, the waits up to here add up to 0.5 + 0.7 + 0.5 + 1.8 = 3.5 seconds; into a titan,
  // to 3.0.
  co_await Show(arriving.skeleton, arriving.fadeIn, IsCar(to) ? kCarFadeInSeconds : kTitanFadeInSeconds);

  const Ref<Titan> made = Create(to);
  // The popup is released even when Create found no room.
  ReleasePopup();
  co_await Seconds(kPauseSeconds);

  if (!made) co_return;
  made->TakeControls();
  // Only the change from winged car to winged titan ends with this call.
  if (from == Form::kWingedCar) made->EndTransfer();
}

}  // namespace titans
