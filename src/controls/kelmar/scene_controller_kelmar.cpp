/*
 * Switches on the chosen map and the others off, then readies the interstitials if the advertising
 * object exists. The menu calls ChosenMap too, so both apply the same range check.
 */
#include "controls/kelmar/scene_controller_kelmar.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "shell/ads/ads_intergration.h"

namespace Kelmar {

void SceneControllerKelmar::Describe(engine::Class<SceneControllerKelmar>& c) {
  c.Field("totalMaps", &SceneControllerKelmar::totalMaps);
}

int SceneControllerKelmar::ChosenMap(size_t maps) {
  const int stored = engine::prefs::GetCount(CURRENT_MAP_SELECTED);
  // With three maps a stored 2 stands and a stored 3 gives 0. With no maps the result is also 0,
  // which is then not a usable index.
  return std::cmp_less(stored, maps) ? stored : 0;
}

void SceneControllerKelmar::OnStart() {
  const int chosen = ChosenMap(totalMaps.size());
  for (int index = 0; const auto& map : totalMaps) map->SetActive(index++ == chosen);

  if (!AdsIntergration::Exists()) return;
  AdsIntergration::Instance()->CanShowInter = true;
  AdsIntergration::Instance()->ResetInterstitialTime(0);
}

}  // namespace Kelmar
