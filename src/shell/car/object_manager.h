#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// Makes the car mode's objects by name, and reuses those that were switched off.
class ObjectManager : public engine::Component {
 public:
  static void Describe(engine::Class<ObjectManager>& c);

  /// An active object of that name, reused or new. Both give none when no template has the name.
  engine::Ref<engine::Object> GetObject(const std::string& type);
  engine::Ref<engine::Object> Generate(const std::string& type, bool isActive);

  std::vector<engine::Template> objectPrefabs;
  std::vector<engine::Ref<engine::Object>> pooledObjs;
};
