/*
 * Starts a tween when the component is enabled, or when content runs the `Active` operation. The
 * base chooses between single and looping play, and the subclass builds the tween and keeps it so
 * that it can be killed.
 */
#include "shell/widgets/tween_editor.h"

#include "engine/scene/describe.h"

void TweenEditorBase::Describe(engine::Class<TweenEditorBase>& c) {
  c.Field("StartInAwake", &TweenEditorBase::StartInAwake)
      .Field("duration", &TweenEditorBase::duration)
      .Field("ease", &TweenEditorBase::ease)
      .Field("IsLooping", &TweenEditorBase::IsLooping)
      .Field("LoopType", &TweenEditorBase::LoopType)
      .Field("ValueTween", &TweenEditorBase::ValueTween)
      .Operation("Active", &TweenEditorBase::Active)
      .Operation("StopTween", &TweenEditorBase::StopTween);
}

void TweenEditorBase::OnEnable() {
  if (StartInAwake) OnTween();
}

void TweenSizeEditor::OnTweenSingle() {
  StopTween();  // An earlier one would run on with nothing left to stop it.
  tween = engine::TweenScale(object(), ValueTween, duration).Eased(ease);
}

void TweenSizeEditor::OnTweenLoop() {
  // Builds on the single start, which leaves a fresh `tween` behind to loop.
  OnTweenSingle();
  tween.Loops(engine::kEndless, LoopType);
}
