#pragma once

#include "engine/scene/component.h"

/// Ends an item that has no bay: content binds `FadeOut` to its actor's `OnRunOutOfEnergy`.
class FadeOutWhenOutEnergy : public engine::Component {
 public:
  static void Describe(engine::Class<FadeOutWhenOutEnergy>& c);

  /// After a wait, stills everything below, fades it and removes the placed item. Later calls do nothing.
  void FadeOut();

  /// What goes when it is not in a placed item; by default its own object.
  engine::Ref<engine::Object> destroyObject;
  float waitTime = 2;
  float fadeTime = 2;

 private:
  engine::Routine Fade();

  engine::RoutineHandle fade_;
};
