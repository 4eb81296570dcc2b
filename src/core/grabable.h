#pragma once

#include "engine/math.h"

/// Carried by what must be told when a finger takes it and lets it go. `pos` is a world point.
class IGrabableObject {
 public:
  virtual ~IGrabableObject() = default;
  virtual void BeginGrab(engine::Vec2 pos) = 0;
  virtual void EndGrab(engine::Vec2 pos) = 0;
};

/// Carried by what answers a short tap in the Plovik sandbox. `pos` is the tap's screen point.
class ISingleClickAction {
 public:
  virtual ~ISingleClickAction() = default;
  virtual void OnClick(engine::Vec2 pos) = 0;
};
