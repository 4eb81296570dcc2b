#pragma once

#include "creatures/titans/titan.h"
#include "creatures/titans/transformer.h"
#include "engine/physics/rigid_body.h"

namespace titans {

/// A titan that walks in one form and drives in the other. Each form is a template of its own.
template <class Base>
class Transformable : public Base {
 public:
  void Move(engine::Vec2 stick) override {
    if (this->isAttack || !this->Steer(stick)) return;
    IstitanMode ? this->Walk() : this->CarMove();
  }

  void Transfer() override {
    if (this->SceneTransformer()->IsChanging()) return;
    this->HideControls();
    if (IstitanMode) Stow();
    this->After(kStowSeconds, [this] { RequestChange(*this->SceneTransformer(), this->rb->Position().x); });
  }

  bool IstitanMode = false;

 protected:
  virtual void RequestChange(Transformer& transformer, float x) = 0;
  /// Readies the walking form for the change.
  virtual void Stow() { this->EndControll(); }

 private:
  static constexpr float kStowSeconds = 0.5F;
};

}  // namespace titans
