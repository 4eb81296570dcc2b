#pragma once

#include "core/grabable.h"
#include "engine/scene/component.h"

namespace controls {

/// Holds a rope's end in empty space. It moves only while a finger drags it, and takes its rope with it when it goes.
class RopePin : public engine::Component, public IGrabableObject {
 public:
  static void Describe(engine::Class<RopePin>& c);
  void OnDestroy() override;

  void BeginGrab(engine::Vec2 pos) override;
  void EndGrab(engine::Vec2 pos) override;

  engine::Ref<engine::Object> Rope;
};

}  // namespace controls
