#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "gridsandbox/item_controller.h"

/// A mine that sweeps a sensor to and fro, and fires one cone of shot the way that points.
class CraymoreController : public ItemController {
 public:
  static void Describe(engine::Class<CraymoreController>& c);

  void PlacementCompleted() override;
  void HandleOnGameStarted() override;
  void UpdateControlelr() override;
  /// Hurts every limb in the cone, however many stand in front of it, and ends.
  void DoExploision();
  /// The placed item goes with it.
  void OnDestroy() override;

  /// Degrees, counter-clockwise from 45 below the sensor's direction.
  float coneAngle = 45;
  float rayDistance = 10;
  engine::LayerMask layerMask;
  engine::Sound exploisionClip;
  float exposionForce = 5000;

 private:
  void Initialization() override;
  void FireRay(engine::Vec2 direction);

  engine::Ref<engine::Object> sensorObject;
  float startAngle = 0;
  float endAngle = 0;
  engine::Template exploisionEffect;
  float t = 0;
};

/// Fires its claymore when enough limbs are in its trigger.
class CraymoveSensor : public engine::Component {
 public:
  static void Describe(engine::Class<CraymoveSensor>& c);

  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;

  std::vector<engine::Ref<BodyPath>> insidePaths;
  int exploisionThreshold = 5;
  engine::Ref<CraymoreController> controller;

 private:
  bool isAvaiable = true;
};
