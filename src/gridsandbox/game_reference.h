#pragma once

#include "core/singleton.h"
#include "engine/scene/template.h"

/// The effects that grid limbs attach to themselves.
class GameReference : public Singleton<GameReference> {
 public:
  static void Describe(engine::Class<GameReference>& c);

  engine::Template bodyFirePrefap;
  engine::Template bodyAcidPrefap;
};
