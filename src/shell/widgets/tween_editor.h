#pragma once

#include "engine/animation/tween.h"

/// A tween that content sets up. Subclasses say what it changes.
class TweenEditorBase : public engine::Component {
 public:
  static void Describe(engine::Class<TweenEditorBase>& c);
  void OnEnable() override;

  virtual void Active() { OnTween(); }
  virtual void OnTween() { IsLooping ? OnTweenLoop() : OnTweenSingle(); }
  virtual void OnTweenSingle() {}
  virtual void OnTweenLoop() {}
  virtual void StopTween() {}

  bool StartInAwake = true;
  float duration = 1;
  engine::Ease ease = engine::Ease::kLinear;
  bool IsLooping = true;
  engine::Loop LoopType = engine::Loop::kIncremental;
  engine::Vec2 ValueTween;
};

/// Tweens its object's scale to `ValueTween`.
class TweenSizeEditor : public TweenEditorBase {
 public:
  void OnTweenSingle() override;
  void OnTweenLoop() override;
  void StopTween() override { tween.Kill(); }

  engine::Tween tween;
};
