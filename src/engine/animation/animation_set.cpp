#include "engine/animation/animation_set.h"

#include <map>

#include "engine/animation/clip.h"
#include "engine/per_run.h"
#include "engine/scene/content.h"

namespace engine {

AnimationSet AnimationSet::Named(const Value& name) {
  auto& loaded = PerRun<std::map<std::string, AnimationData>>();
  AnimationSet set;
  set.data_ = &loaded.try_emplace(name.AsText(), name.AsText(), ContentJson("animations", name)).first->second;
  return set;
}

std::string AnimationSet::Name() const { return data_ != nullptr ? data_->name : std::string(); }

}  // namespace engine
