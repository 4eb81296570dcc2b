/*
 * Makes the grid room's rope classes known to the scene registry: the tool and its controls, the
 * ropes it ties, then scene-tied ropes and moving props.
 */
#include "engine/scene/registry.h"
#include "gridsandbox/ropes/moving_props.h"
#include "gridsandbox/ropes/rope_room_controller.h"
#include "gridsandbox/ropes/ropes.h"

void RegisterGridRopes(engine::Registry& r) {
  r.Add<RopeRoomController, RopeRoomSelector, CameraRoom>();
  r.Add<RopeRoom, WireRopeRoom, SteelRopeRoom, SpringRopeRoom, RopeConnectJointRoom, RopeBridgeRoom, DragablePinRoom>();
  r.Add<Rope, RopeBridgeUse, Rotator, RandomCircularMovement, MarkPositionPreview>();
}
