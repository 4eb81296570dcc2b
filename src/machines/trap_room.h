#pragma once

#include "engine/scene/component.h"

namespace machines {

/// A machine that is active while a limb is inside its box.
class TrapRoom : public engine::Component {
 public:
  static void Describe(engine::Class<TrapRoom>& c);
  void OnStep() override;

  bool getActive() const;

  engine::Ref<engine::Object> center;
  engine::Vec2 size;
  bool isActive = false;

 protected:
  /// False puts off becoming active.
  virtual bool IsReady() const { return true; }
  virtual void OnActiveChanged() {}
};

}  // namespace machines
