#pragma once

#include "core/scene_service.h"
#include "engine/scene/template.h"

namespace controls {

/// The templates that a sandbox's bodies and screens share, and the coin total of both sandboxes.
class SandboxReferences : public core::SceneService<SandboxReferences> {
 public:
  static constexpr const char* CURRENT_COIN = "CURRENTCOIN";

  static void Describe(engine::Class<SandboxReferences>& c);

  static int currentCoin();
  static void SetCurrentCoin(int total);

  /// Sparks of a hit on steel.
  engine::Template metalhitPrefap;
  /// The particles of a burning, a dissolving and a frozen limb.
  engine::Template fireParticlePrefap;
  engine::Template axitBodyParticlePrefap;
  engine::Template iceBodyParticlePrefap;
  /// The badge on the cell of a new item.
  engine::Template newMark;
};

}  // namespace controls
