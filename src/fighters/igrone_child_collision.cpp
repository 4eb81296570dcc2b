/*
 * At start, hands its own object to IgnoreCollision as both sides.
 */
#include "fighters/igrone_child_collision.h"

#include "engine/physics/simulation.h"

void fighters::IgroneChildCollision::OnStart() { engine::IgnoreCollision(object(), object()); }
