/*
 * Lends objects from a queue filled at wake-up: idle copies leave at the front and come back at
 * the back. Only idle ones are held, so a copy made while the queue was empty enlarges it on its
 * return.
 */
#include "core/object_pool.h"

#include "engine/scene/describe.h"

using namespace engine;

void ObjectPool::Describe(Class<ObjectPool>& c) {
  c.Field("prefab", &ObjectPool::prefab).Field("poolSize", &ObjectPool::poolSize, Within{0, 500});
}

void ObjectPool::OnWake() {
  for (int i = 0; i < poolSize; ++i) objectPool.push_back(InstantiateInactive(prefab, &object()));
}

Ref<Object> ObjectPool::GetObjectFromPool(Vec2 position, float rotation) {
  EraseGone(objectPool);
  if (objectPool.empty()) return Instantiate(prefab, position, rotation);
  const Ref<Object> lent = objectPool.front();
  objectPool.pop_front();
  lent->SetLocalPosition(position);
  lent->SetAngle(rotation);
  // Comes after the placing, so the copy does not wake up where it was last used.
  lent->SetActive(true);
  return lent;
}

void ObjectPool::ReturnObjectToPool(Object* obj) {
  if (obj == nullptr) return;
  obj->SetActive(false);
  objectPool.emplace_back(obj);
}
