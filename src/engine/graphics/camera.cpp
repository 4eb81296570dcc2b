/*
 * Converts between world units and screen pixels. Enabled cameras queue in a per-run list, and the
 * first that still exists is the main one, which the free functions use before they fall back on a
 * default projection. The scale of each projection of a camera comes from HalfHeight by way of
 * PixelsPerUnit.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/shapes.h"
#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 0.01F;

struct EnabledCameras {
  std::vector<Ref<Camera>> list;
};

Pose MainProjection() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->Projection(camera->object().WorldPose()) : DefaultProjection();
}

}  // namespace

void Camera::Describe(Class<Camera>& c) {
  c.Field("size", &Camera::size).Field("minWidth", &Camera::minWidth).Field("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
  auto& cameras = PerRun<EnabledCameras>().list;
  EraseGone(cameras);
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { PerRun<EnabledCameras>().list.emplace_back(this); }

void Camera::OnDisable() { std::erase(PerRun<EnabledCameras>().list, this); }

float Camera::HalfHeight() const {
  // On a square screen a minWidth of 16 needs a half height of 8, which overrules a size of 5. The
  // last value keeps PixelsPerUnit from dividing by zero.
  return std::max({size, minWidth / 2 * ScreenSize().y / ScreenSize().x, kSmallestSize});
}

float Camera::PixelsPerUnit() const { return ScreenSize().y / 2 / HalfHeight(); }

Rect Camera::View() const { return BoundsOf(Rect::Around({}, ScreenSize() / PixelsPerUnit()), {Position(), Angle()}); }

Vec2 Camera::ScreenToWorld(Vec2 pixels) const { return Projection(object().WorldPose()).ToInner(pixels); }

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const { return Projection(object().WorldPose()).ToOuter(worldPoint); }

Pose Camera::Projection(const Pose& eye) const {
  const float scale = PixelsPerUnit();
  // Subtracting the turned and scaled eye position puts the eye itself at the middle of the
  // screen.
  return {ScreenSize() / 2 - eye.position.Rotated(-eye.angle) * scale, -eye.angle, {scale, scale}};
}

Pose DefaultProjection() {
  const float scale = ScreenSize().y / 2 / Camera::kDefaultSize;
  return {ScreenSize() / 2, 0, {scale, scale}};
}

Vec2 ScreenToWorld(Vec2 pixels) { return MainProjection().ToInner(pixels); }

Vec2 WorldToScreen(Vec2 worldPoint) { return MainProjection().ToOuter(worldPoint); }

}  // namespace engine
