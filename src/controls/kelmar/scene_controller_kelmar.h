#pragma once

#include "engine/scene/component.h"

namespace Kelmar {

/// Starts the timed interstitials of the Kelmar sandbox.
class SceneControllerKelmar : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace Kelmar
