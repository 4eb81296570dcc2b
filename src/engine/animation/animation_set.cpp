/*
 * Keeps animation data in a map by name for the run, so that sets of one name share an entry.
 */
#include "engine/animation/animation_set.h"

#include <map>

#include "engine/animation/clip.h"
#include "engine/per_run.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

struct LoadedSets : std::map<std::string, AnimationData> {};

}  // namespace

AnimationSet AnimationSet::Named(const Value& name) {
  const Value unread;
  return Define(name.AsText(), PerRun<LoadedSets>().contains(name.AsText()) ? unread : ContentJson("animations", name));
}

AnimationSet AnimationSet::Define(const std::string& name, const Value& file) {
  AnimationSet set;
  // An entry that exists already is kept and the file ignored. Map entries do not move when others
  // are added, so the pointer stays good.
  set.data_ = &PerRun<LoadedSets>().try_emplace(name, name, file).first->second;
  return set;
}

std::string AnimationSet::Name() const { return data_ != nullptr ? data_->name : std::string(); }

}  // namespace engine
