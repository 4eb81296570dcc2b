/*
 * Keeps the run's list of covers and answers from it who must stand still. SetCovers replaces the
 * list as a whole, and the queries only read it.
 */
#include "engine/scene/cover.h"

#include <algorithm>

#include "engine/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct Covers {
  std::vector<Ref<Object>> list;
};

}  // namespace

bool IsGameCovered() { return !PerRun<Covers>().list.empty(); }

bool StandsStill(const Object& object) {
  const auto& covers = PerRun<Covers>().list;
  if (covers.empty()) return false;
  // A cover destroyed since the list was set is skipped here but still counts as covering until
  // the next SetCovers.
  return std::ranges::none_of(covers, [&](const Ref<Object>& cover) { return cover && object.IsWithin(*cover); });
}

bool StandsStill(const Entity& entity) {
  if (!IsGameCovered()) return false;
  if (const auto* object = dynamic_cast<const Object*>(&entity)) return StandsStill(*object);
  const auto* component = dynamic_cast<const Component*>(&entity);
  return component != nullptr && StandsStill(component->object());
}

bool detail::SetCovers(std::vector<Ref<Object>> covers) {
  const bool was = IsGameCovered();
  PerRun<Covers>().list = std::move(covers);
  // Swapping one cover for another gives false, since the game was covered before and after.
  return was != IsGameCovered();
}

}  // namespace engine
