/*
 * Stores the class records and finds them by name or by C++ type, giving null for an unknown one.
 */
#include "engine/scene/registry.h"

#include "engine/per_run.h"

namespace engine {

Registry& Classes() { return PerRun<Registry>(); }

const ClassInfo* Registry::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

const ClassInfo* Registry::Find(const std::type_info& type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

ClassInfo& Registry::Insert(const std::type_info& type) {
  // Growing a deque at its end never moves its elements, so the maps' pointers and the
  // `string_view` key into `info.name` stay valid.
  ClassInfo& info = classes_.emplace_back(type);
  if (!byName_.emplace(info.name, &info).second) throw std::logic_error("two classes are registered as " + info.name);
  byType_.emplace(type, &info);
  Class<Component>(info).Operation("SetEnabled", &Component::SetEnabled);
  return info;
}

}  // namespace engine
