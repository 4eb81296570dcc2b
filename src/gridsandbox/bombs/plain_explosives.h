#pragma once

#include "gridsandbox/explosive.h"

/// The charges that add nothing to the plain blast: of the mine, the static mine, the marching claymore, the
/// four-barrel launcher's shell and the straight rocket.
class LandBombController : public Explosive {};
class LightingBomb2 : public Explosive {};
class Craymore : public Explosive {};
class X4Bullet : public Explosive {};
class RocketBullet : public Explosive {};
