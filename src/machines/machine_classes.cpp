/*
 * Hands the machine component types to the engine's registry in one function, grouped by purpose.
 * Much of the behaviour is written once in the machines namespace and given a thin subclass in
 * Plovik and in Kelmar. It is then those subclasses that are registered, as with IceParticle and
 * Skewer, so the two sandboxes keep distinct types over the same code.
 */
#include "engine/scene/registry.h"
#include "machines/acid_traps.h"
#include "machines/contact_events.h"
#include "machines/conveyor_belt.h"
#include "machines/guillotine.h"
#include "machines/ice_particle.h"
#include "machines/kelmar/natural_controller.h"
#include "machines/kelmar/rope_bridge.h"
#include "machines/laser_room.h"
#include "machines/move_rigidbody.h"
#include "machines/mutant_room.h"
#include "machines/plovik/animated_traps.h"
#include "machines/plovik/bamboo.h"
#include "machines/plovik/frog.h"
#include "machines/plovik/jet_engine.h"
#include "machines/plovik/magnet.h"
#include "machines/plovik/natural_controller.h"
#include "machines/plovik/robot_turret.h"
#include "machines/plovik/vacuum.h"
#include "machines/plovik/vehicle_drive.h"
#include "machines/pressure_machine.h"
#include "machines/props/bitmap_mask.h"
#include "machines/props/drag_props.h"
#include "machines/props/spinners.h"
#include "machines/props/tesla_coil.h"
#include "machines/ray_emitter.h"
#include "machines/skewer.h"
#include "machines/trampoline.h"
#include "machines/vehicle.h"
#include "machines/washing_machine.h"
#include "machines/water_splash.h"
#include "machines/world_control.h"

// To register another machine here, include its header above and add the type to one of these
// calls. A type shared by both sandboxes needs an entry for each subclass, since registering one
// does not name the other.
void RegisterMachines(engine::Registry& r) {
  // Natural powers
  r.Add<machines::NaturalPowers, Plovik::NaturalController, Kelmar::NaturalController, Plovik::NaturalSelector,
        Kelmar::NaturalSelector, Plovik::IceParticle, Kelmar::IceParticle, Plovik::WaterEffectorController,
        Kelmar::WaterEffectorController, Kelmar::WaterTrigger>();
  // Traps
  r.Add<machines::WorldControl, Plovik::WashingMachine, Kelmar::WashingMachine, Plovik::GuillotineMachineController,
        Kelmar::GuillotineMachineController, Plovik::PressureMachine, Kelmar::PressureMachine, Plovik::AxitPool,
        Kelmar::AxitPool, Plovik::AxitRoom, Kelmar::AxitRoom, Plovik::LazerRoom, Kelmar::LazerRoom,
        Plovik::LazerController, Kelmar::LazerController, Plovik::MutantMachine, Kelmar::MutantMachine,
        Plovik::MutantGunController, Kelmar::MutantGunController, Plovik::Skewer, Kelmar::Skewer, Plovik::MoveRigidbody,
        Kelmar::MoveRigidbody>();
  // The types in this call and the robots below are registered for Plovik alone, with no Kelmar
  // twin to keep in step.
  r.Add<Plovik::FrogCtrl, Plovik::FrogItem, Plovik::HammerCtrl, Plovik::LiftingBar, Plovik::LumberjackCtrl,
        Plovik::PirateCtrl, Plovik::SlasherCtrl, Plovik::BambooCollison, Plovik::BambooAction>();
  // Gadgets and vehicles
  r.Add<Plovik::RobotController, Plovik::RoboAttack, Plovik::RobotAuto, Plovik::RobotRpg>();
  // Plovik::ConveyorBelt and the ConveyorBelt outside any namespace are separate entries, so
  // neither can stand in for the other. The rope bridge is the one type here that only Kelmar has.
  r.Add<Plovik::TrampolineAddForce, Kelmar::TrampolineAddForce, Plovik::SpringGroveHitDetaction, Plovik::VacumAttack,
        Plovik::Maget, Plovik::JetEngine, Plovik::ConveyorBelt, ConveyorBelt, Kelmar::RopeBridgeKelmar>();
  // Only Vehicle comes in both variants; the other vehicle parts are Plovik's.
  r.Add<Plovik::Vehicle, Kelmar::Vehicle, Plovik::VehicleBody, Plovik::VehicleAddTorque, Plovik::dropCharacter>();
  // Props
  r.Add<Plovik::CollisionSoundActive, Kelmar::CollisionSoundActive, Plovik::RayEmitter, Kelmar::RayEmitter,
        Plovik::CollisionForceEventInvoker, CollisionForceEventInvoker, CheckOnGround, SoccerBall, TeslaCoil,
        BitmapMask, ChangeColorByCollision, MoveableRigidbody, GrabableFixPhysic, RotateAroundPoint, TestSetRotation,
        SkeletonControll>();
}
