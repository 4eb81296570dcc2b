#pragma once

#include "core/scene_service.h"

namespace controls {

class TouchDispatcher;

/// Pans the main camera with one finger on empty space, and zooms it with a pinch or the wheel.
class CameraRig : public core::SceneService<CameraRig> {
 public:
  static void Describe(engine::Class<CameraRig>& c);
  void OnStart() override;
  void OnFrame() override;

  /// 0 in the closest view, 1 in the farthest.
  float currentZoom() const;
  /// Whether the pan under way has gone far enough to be meant.
  bool isMoving() const;
  bool isClickedToObject(engine::Vec2 pos) const;

  float panSpeed = 2;
  float zoomSpeed = 1;
  /// Half the view's height.
  float minZoom = 1;
  float maxZoom = 5;
  /// Panning is allowed.
  bool controllerAvaiable = true;
  /// A factor on `panSpeed` over `holdTime`.
  engine::Curve panSpeedCurve;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  /// Bodies on these layers block a pan or a pinch.
  engine::LayerMask clickLayer;
  float holdTime = 0;

 protected:
  /// Whether another tool has the finger.
  virtual bool IsBlocked() const = 0;

 private:
  void OnTouchDown(engine::Vec2 pos);
  bool IsFingerFree() const;
  float FingerDistance() const;
  void Pinch();
  void Pan();
  void ZoomByWheel() const;
  void MoveCamera(engine::Vec2 to) const;

  engine::Ref<TouchDispatcher> touch_;
  engine::Vec2 touchStartPos;
  /// The distance between the fingers in the previous frame.
  float initialZoom = 0;
  bool isTouching = false;
  engine::Vec2 deltaMove;
};

}  // namespace controls
