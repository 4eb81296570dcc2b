/*
 * Builds a scale or rotation tween from the exposed fields, at start or when content runs
 * `PlayMotion`.
 */
#include "shell/widgets/ui_motion.h"

#include "engine/scene/describe.h"

void UiMotion::Describe(engine::Class<UiMotion>& c) {
  c.Field("typeMotion", &UiMotion::typeMotion)
      .Field("Ease", &UiMotion::Ease)
      .Field("StartAwake", &UiMotion::StartAwake)
      .Field("IsLoop", &UiMotion::IsLoop)
      .Field("loopType", &UiMotion::loopType)
      .Field("Loop", &UiMotion::Loop)
      .Field("Value", &UiMotion::Value)
      .Field("Duration", &UiMotion::Duration)
      .Operation("PlayMotion", &UiMotion::PlayMotion);
}

void UiMotion::OnStart() {
  if (StartAwake) PlayMotion();
}

void UiMotion::PlayMotion() {
  // The rotation tween takes a turn and not a target, so the present angle is subtracted: at 30
  // with a `Value.x` of 90 it turns by 60.
  const engine::Tween tween = typeMotion == TypeMotion::Scale
                                  ? engine::TweenScale(object(), Value, Duration)
                                  : engine::TweenRotateBy(object(), Value.x - object().LocalAngle(), Duration);
  tween.Eased(Ease);
  // Without `IsLoop`, the count in `Loop` has no effect.
  if (IsLoop) tween.Loops(Loop, loopType);
}
