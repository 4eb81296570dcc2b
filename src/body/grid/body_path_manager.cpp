/*
 * Queues limbs in order of arrival and destroys the front one when an addition exceeds maxPath.
 */
#include "body/grid/body_path_manager.h"

#include "body/grid/body_path.h"
#include "engine/scene/describe.h"

void BodyPathManager::Describe(engine::Class<BodyPathManager>& c) {
  c.Field("maxPath", &BodyPathManager::maxPath)
      .Readout("currentPath", &BodyPathManager::currentPath)
      .Operation("AddPath", &BodyPathManager::AddPath);
}

void BodyPathManager::AddPath(BodyPath* path) {
  currentTotalPath.emplace_back(path);
  if (currentPath() <= maxPath) return;
  // An empty entry still counts towards the cap; dropping it destroys nothing.
  const engine::Ref<BodyPath> oldest = currentTotalPath.front();
  currentTotalPath.pop_front();
  if (oldest) oldest->DestroyBodyPath();
}
