#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// Keeps ready-made copies of one template and lends them out, oldest first.
class ObjectPool : public engine::Component {
 public:
  static void Describe(engine::Class<ObjectPool>& c);
  void OnWake() override;

  /// An idle copy at that local position, or, when there is none, a new one without a parent.
  engine::Ref<engine::Object> GetObjectFromPool(engine::Vec2 position, float rotation = 0);
  void ReturnObjectToPool(engine::Object* obj);

  engine::Template prefab;
  int poolSize = 100;

 private:
  std::deque<engine::Ref<engine::Object>> objectPool;
};

namespace Plovik {
class ObjectPool : public ::ObjectPool {};
}  // namespace Plovik
namespace Kelmar {
class ObjectPool : public ::ObjectPool {};
}  // namespace Kelmar
