#pragma once

#include "engine/scene/component.h"

// Components that only mark their object.

/// Marks the room that a screen leaves for the banner.
class BannerFake : public engine::Component {
 public:
  static void Describe(engine::Class<BannerFake>& c);

 private:
  engine::Ref<engine::Object> MainBanner;
};

class ci : public engine::Component {};
class test : public engine::Component {};
