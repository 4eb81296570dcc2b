#pragma once

#include "engine/scene/describe.h"

// Components that only mark their object.

/// Marks the room that a screen leaves for the banner.
class BannerFake : public engine::Component {
 public:
  static void Describe(engine::Class<BannerFake>& c) { c.Field("MainBanner", &BannerFake::MainBanner); }

 private:
  engine::Ref<engine::Object> MainBanner;
};

class ci : public engine::Component {};
class test : public engine::Component {};
