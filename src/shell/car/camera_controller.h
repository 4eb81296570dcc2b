#pragma once

#include "engine/scene/component.h"

/// Keeps the car mode's camera on the vehicle.
class CameraController : public engine::Component {
 public:
  static void Describe(engine::Class<CameraController>& c);
  void OnFrame() override;

  /// Frames the vehicle near the view's left edge, and keeps it there from then on. Where it stands becomes its start.
  void SetUp();
  engine::Vec2 FinalOffset() const { return offset + BonusOffset; }

  engine::Ref<engine::Object> vehiclePos;
  engine::Vec2 BonusOffset;

 private:
  engine::Vec2 offset;
};
