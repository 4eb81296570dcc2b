#pragma once

#include "engine/scene/component.h"

namespace Kelmar {

/// Shows the map that was chosen in the menu, and starts the sandbox's timed interstitials.
class SceneControllerKelmar : public engine::Component {
 public:
  static constexpr const char* CURRENT_MAP_SELECTED = "CURRENT_MAP";

  static void Describe(engine::Class<SceneControllerKelmar>& c);
  /// The stored choice among that many maps; the first when it is none of them.
  static int ChosenMap(size_t maps);
  void OnStart() override;

  /// The backdrops, of which one shows.
  std::vector<engine::Ref<engine::Object>> totalMaps;
};

}  // namespace Kelmar
