#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
class Skeleton;
}  // namespace engine

namespace titans {

class Titan;

enum class Form { kWingedTitan, kWingedCar, kGunnerTitan, kGunnerCar };

/// Plays the change between a titan and its car: a hole swallows a figure of the old form, a figure of the new one
/// fades in, and the real thing takes its place and the popup. The hole and the figures are its children.
class Transformer : public engine::Component {
 public:
  static void Describe(engine::Class<Transformer>& c);

  /// Each changes `titan`, which has the named form and stands at `x`, into its other form. Ignored during a change.
  void TransferWingedTitan(Titan& titan, float x) { Transfer(titan, Form::kWingedTitan, x); }
  void TransferWingedCar(Titan& titan, float x) { Transfer(titan, Form::kWingedCar, x); }
  void TransferGunnerTitan(Titan& titan, float x) { Transfer(titan, Form::kGunnerTitan, x); }
  void TransferGunnerCar(Titan& titan, float x) { Transfer(titan, Form::kGunnerCar, x); }
  bool IsChanging() const { return change_.IsRunning(); }

  engine::Ref<engine::ParticleEmitter> Hole;

 protected:
  static bool IsCar(Form form) { return form == Form::kWingedCar || form == Form::kGunnerCar; }

  virtual float FloorHeight() const = 0;
  /// Where the figure of the new form fades in.
  virtual engine::Vec2 ArrivalPoint(Form form, float x) const = 0;
  virtual void Discard(Titan& old) = 0;
  /// None when there is no room for it.
  virtual engine::Ref<Titan> Create(Form form) = 0;
  virtual void ReleasePopup() = 0;

 private:
  /// A picture that stands in for one form, with its two clips.
  struct FadeFigure {
    engine::Ref<engine::Skeleton> skeleton;
    std::string fadeOut;
    std::string fadeIn;
  };

  void Transfer(Titan& titan, Form from, float x);
  FadeFigure FigureOf(Form form) const;
  engine::Routine StartTransfer(engine::Ref<Titan> old, Form from, float xPos);

  engine::Ref<engine::Skeleton> SkeletonWingedTitan;
  engine::Ref<engine::Skeleton> SkeletonWingedCar;
  engine::Ref<engine::Skeleton> SkeletonGunnerTitan;
  engine::Ref<engine::Skeleton> SkeletonGunnerCar;
  std::string WingedTitanFadeOut = "FadeOut";
  std::string WingedTitanFadeIn = "FadeIn";
  std::string WingedCarFadeOut = "FadeOut";
  std::string WingedCarFadeIn = "FadeIn";
  std::string GunnerTitanFadeOut = "FadeOut";
  std::string GunnerTitanFadeIn = "FadeIn";
  std::string GunnerCarFadeOut = "FadeOut";
  std::string GunnerCarFadeIn = "FadeIn";
  engine::RoutineHandle change_;
};

}  // namespace titans
