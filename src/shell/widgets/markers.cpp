/*
 * Registers the banner marker's single field with the scene description.
 */
#include "shell/widgets/markers.h"

#include "engine/scene/describe.h"

void BannerFake::Describe(engine::Class<BannerFake>& c) { c.Field("MainBanner", &BannerFake::MainBanner); }
