/*
 * Keeps a pool of named objects for reuse. A request first takes an inactive object of that name
 * and switches it on, and otherwise makes a new one from the matching template. Switching an
 * object off is what returns it to the pool.
 */
#include "shell/car/object_manager.h"

#include "engine/scene/describe.h"

using namespace engine;

void ObjectManager::Describe(Class<ObjectManager>& c) {
  c.Field("objectPrefabs", &ObjectManager::objectPrefabs, AtLeast{1})
      .Field("pooledObjs", &ObjectManager::pooledObjs)
      .Operation("GetObject", &ObjectManager::GetObject)
      .Operation("Generate", &ObjectManager::Generate);
}

Ref<Object> ObjectManager::GetObject(const std::string& type) {
  for (const Ref<Object>& pooled : pooledObjs) {
    if (pooled && pooled->name == type && !pooled->IsActive()) {
      pooled->SetActive(true);
      return pooled;
    }
  }
  return Generate(type, true);
}

Ref<Object> ObjectManager::Generate(const std::string& type, bool isActive) {
  const auto source = std::ranges::find(objectPrefabs, type, &Template::ObjectName);
  // A name without a template gives null, and nothing is added to the pool.
  if (source == objectPrefabs.end()) return nullptr;
  const Ref<Object> made = InstantiateInactive(*source);
  made->name = type;
  made->SetActive(isActive);
  pooledObjs.push_back(made);
  return made;
}
