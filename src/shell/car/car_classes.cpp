/*
 * Adds the car mode's components to the registry that the caller passes in: the run, its vehicle
 * and camera, the pickups and obstacles, the menu and the scenery.
 */
#include "engine/scene/registry.h"
#include "shell/car/camera_controller.h"
#include "shell/car/car_controller.h"
#include "shell/car/car_mode_manager.h"
#include "shell/car/course_triggers.h"
#include "shell/car/main_menu.h"
#include "shell/car/object_manager.h"
#include "shell/car/terrain.h"

void RegisterCarClasses(engine::Registry& r) {
  r.Add<CarModeManager, CarController, CameraController, ObjectManager, CollidingObject, HeadScrpit, ObjImpact>();
  r.Add<MainMenu, ImpactBehavior, car::Terrain, car::Parallax>();
}
