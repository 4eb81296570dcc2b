#pragma once

#include "engine/animation/tween.h"

/// Scales or turns its object, once or in a loop.
class UiMotion : public engine::Component {
 public:
  enum class TypeMotion { Scale, Rotate };

  static void Describe(engine::Class<UiMotion>& c);
  void OnStart() override;

  void PlayMotion();

  TypeMotion typeMotion = TypeMotion::Scale;
  engine::Ease Ease = engine::Ease::kLinear;
  bool StartAwake = true;
  bool IsLoop = false;
  engine::Loop loopType = engine::Loop::kRestart;
  int Loop = engine::kEndless;
  /// The scale to reach; for a turn, x is the angle.
  engine::Vec2 Value;
  float Duration = 1;
};

inline std::vector<std::string_view> EnumNames(UiMotion::TypeMotion) { return {"Scale", "Rotate"}; }
