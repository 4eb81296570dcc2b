#pragma once

#include <cstdint>

#include "engine/math.h"

namespace engine {

class Collider;
class Object;
class Registry;

inline constexpr Vec2 kGravity{0, -9.81F};

// --- Who meets whom ---

/// Stops, or allows again, contacts and trigger callbacks between two colliders. It lasts through disabling and
/// scaling.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
/// The same for every collider on and below `a` with every one on and below `b`, which may be the same object.
void IgnoreCollision(Object& a, Object& b, bool ignore = true);
bool IsCollisionIgnored(const Collider& a, const Collider& b);
/// The layers that `layer` meets, from content/data/physics.json. Queries take no notice of this.
LayerMask LayersMeeting(int layer);

// --- Stepping ---

/// Stopped, bodies stand still and keep their velocities, forces are dropped and move requests wait; step callbacks,
/// teleports and queries go on. A scene load starts it again.
void SetStepping(bool automatic);
bool IsStepping();
/// One step right now with its contact, trigger and joint-break callbacks, stopped or not. Does nothing inside those.
void StepPhysics();

// --- For the runtime and the tools ---

void RegisterPhysicsClasses(Registry& registry);
/// The step that is due, between the step callbacks and the routines that wait for it.
void RunDuePhysicsStep();

/// Rigid bodies in the simulation.
int BodyCount();
int AwakeBodyCount();
/// Changes with any body's pose.
uint64_t PoseHash();
/// Real time spent in the solver itself since the run began.
double SolverSeconds();
/// How many times since the run began the walls of a room have laid back a body that lay too deep in them.
int64_t LayBackCount();

}  // namespace engine
