/*
 * Describes the chain drawing, which adds no fields to its base.
 */
#include "gridsandbox/traps/rope_morning_star.h"

#include "engine/scene/describe.h"

using namespace engine;

void RopeMorningStar::Describe(Class<RopeMorningStar>& c) { c.Base<RopeBridgeKelmar>(); }
