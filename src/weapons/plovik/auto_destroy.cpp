/*
 * Exposes the delay, in seconds, that OnStart passes to Destroy.
 */
#include "weapons/plovik/auto_destroy.h"

#include "engine/scene/describe.h"

void Plovik::AutoDestroy::Describe(engine::Class<AutoDestroy>& c) { c.Field("time", &AutoDestroy::time); }
