#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Looks at the world, centred on its object. Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  static constexpr float kDefaultSize = 5;

  static void Describe(Class<Camera>& c);

  /// The first enabled camera of the scene, through which the world is drawn; or none.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float size = kDefaultSize;
  /// The view grows beyond `size` where the screen is too narrow to show this many units across.
  float minWidth = 0;
  Color background{0.137F, 0.157F, 0.22F, 1};

  /// Half the height really shown.
  float HalfHeight() const;
  float PixelsPerUnit() const;
  /// The upright world rectangle that holds all that is in view.
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 pixels) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;
  /// The world's place on the screen, were the camera at `eye`.
  Pose Projection(const Pose& eye) const;

  void OnEnable() override;
  void OnDisable() override;
};

/// The same through the main camera; without one, as if a default camera stood at the origin.
Vec2 ScreenToWorld(Vec2 pixels);
Vec2 WorldToScreen(Vec2 worldPoint);
/// The world's place on the screen in that case.
Pose DefaultProjection();

}  // namespace engine
