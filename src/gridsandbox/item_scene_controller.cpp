/*
 * Keeps a placed item's side variants, its box and its marker in step. Setup has to run first,
 * since Level() reads m_currentItem and currentLevel; it creates the children and then calls
 * SetDirection, the one place that sets boxSize_. The overlap and touch tests work from that box
 * and the object's position. A move starts in TrackingObject, which saves place and side before it
 * hands the item to SpawnItemController, and RollBack restores both.
 */
#include "gridsandbox/item_scene_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "shell/analytics_front_end.h"

using namespace engine;

namespace {

/// Keeps rounding from making neighbours overlap.
constexpr Vec2 kBoxTolerance{0.01F, 0.01F};
constexpr float kFingerRadius = 0.25F;
/// A marker smaller than this would vanish behind its item.
constexpr float kSmallestMarker = 1;

}  // namespace

void ItemSceneController::Describe(Class<ItemSceneController>& c) {
  c.Field("m_currentItem", &ItemSceneController::m_currentItem)
      .Field("currentLevel", &ItemSceneController::currentLevel)
      .Field("currentTrackingObject", &ItemSceneController::currentTrackingObject)
      .Field("visualRenderer", &ItemSceneController::visualRenderer)
      .Field("validColor", &ItemSceneController::validColor)
      .Field("invalidColor", &ItemSceneController::invalidColor)
      .Readout("lastLocalization", &ItemSceneController::Side)
      .Operation("SetVisible", &ItemSceneController::SetVisible);
}

void ItemSceneController::Setup(const ItemHandle& item, int level, Vec2 point) {
  m_currentItem = item;
  currentLevel = level;
  object().name = Level().itemLevelNamed;
  for (const Localization& variant : Level().Localizations) {
    // The first variant for a side wins, and later ones for that side are skipped. The search in
    // SetDirection also stops at the first match, so the active child and currentLocalization come
    // from the same variant.
    if (localizations.contains(variant.position)) continue;
    const Ref<Object> child = Instantiate(variant.prefap, Position(), variant.angle, &object());
    localizations[variant.position] = child;
    if (const auto actor = child->GetInTree<ItemController>()) {
      actor->Setup(variant, level, point);
      actor->Setup(variant, static_cast<float>(Level().attackRange), level, point);
    }
  }
  // Needs at least one entry, since front() on an empty list is undefined. The first one decides
  // which side is active at the start.
  SetDirection(Level().Localizations.front().position);
  if (currentTrackingObject) currentTrackingObject->SetActive(item->categories == ItemCategories::Character);
  if (const auto analytics = AnalyticsFrontEnd::instance) {
    // The category's value doubles as its index into the names, so the enumerators have to count
    // up from 0 without gaps.
    const std::string category(EnumNames(item->categories).at(static_cast<size_t>(item->categories)));
    analytics->UsedByUser(item->itemName, level, category, Level().itemLevelNamed);
  }
}

// A side without a child leaves currentObject null, and one without a variant keeps the former
// currentLocalization, and with it that variant's area. lastLocalization takes the new side in
// either case.
void ItemSceneController::SetDirection(localization side) {
  currentObject = nullptr;
  for (const auto& [childSide, child] : localizations) {
    if (!child) continue;
    child->SetActive(childSide == side);
    if (childSide == side) currentObject = child;
  }
  const auto variant = std::ranges::find(Level().Localizations, side, &Localization::position);
  if (variant != Level().Localizations.end()) currentLocalization = *variant;
  lastLocalization = side;
  // With a requireArea of 2 by 1 and a WorldGridSize of 0.5 the box is 1 by 0.5, while the marker
  // is drawn 1 by 1. The tests use the box, so the larger marker claims no extra room.
  boxSize_ = currentLocalization.requireArea * SpawnItemController::Instance()->WorldGridSize;
  visualRenderer->size = {std::max(boxSize_.x, kSmallestMarker), std::max(boxSize_.y, kSmallestMarker)};
}

void ItemSceneController::PlacementCompleted() {
  if (!currentObject) return;
  std::vector<Ref<ItemController>> actors = currentObject->GetAll<ItemController>();
  // The whole tree is searched only when the child itself carries no actor.
  if (actors.empty()) actors = currentObject->GetAllInTree<ItemController>();
  for (const auto& actor : actors) actor->PlacementCompleted();
  if (!GameManager::IsEditing()) DisableTracking();
}

void ItemSceneController::DisableTracking() {
  if (currentTrackingObject) currentTrackingObject->SetActive(false);
}

bool ItemSceneController::IntersecOther(Vec2 point) const {
  // Only this box shrinks. Two boxes 1 wide with their centres 1 apart leave a gap of 0.005, so
  // they count as neighbours and not as an overlap.
  const Rect box = Rect::Around(point, boxSize_ - kBoxTolerance);
  return std::ranges::any_of(FindAll<ItemSceneController>(), [&](const Ref<ItemSceneController>& other) {
    return other != this && other->m_currentItem && box.Overlaps(Rect::Around(other->Position(), other->boxSize_));
  });
}

bool ItemSceneController::Covers(Vec2 point) const {
  if (Rect::Around(Position(), boxSize_).Contains(point)) return true;
  return std::ranges::any_of(OverlapCircleAll(point, kFingerRadius, QueryFilter::Solid()),
                             [this](const Ref<Collider>& part) { return part->object().IsWithin(object()); });
}

void ItemSceneController::SetVisible(bool visible) { visualRenderer->SetEnabled(visible); }

void ItemSceneController::UpdateValid(bool valid) { visualRenderer->color = valid ? validColor : invalidColor; }

void ItemSceneController::TrackingObject(Vec2 finger) {
  if (!GameManager::IsEditing() || SpawnItemController::Instance()->moving) return;
  // Otherwise a walker, far from its box by now, could be dragged through a wall while the box stays inside.
  if (lastLocalization == localization::center) CatchUpWithBodies();
  // Both positions are read after CatchUpWithBodies may have moved the box; read earlier, the item
  // would jump under the finger, and RollBack would return to the place it had already left.
  currentOffset = Position() - finger;
  beforeMovePosition = Position();
  beforeMoveLocalization = lastLocalization;
  SpawnItemController::Instance()->SetMoveObject(*this);
}

void ItemSceneController::CatchUpWithBodies() {
  const std::vector<Ref<RigidBody>> bodies = GetAllInTree<RigidBody>();
  if (bodies.empty() || !currentObject) return;
  Vec2 sum;
  for (const auto& body : bodies) sum += body->Position();
  const Vec2 shift = SpawnItemController::Instance()->Snapped(sum / static_cast<float>(bodies.size())) - Position();
  // The child goes back by as much as the wrapper then goes forward, so the bodies stay where they
  // are. With the box at x = 1 and bodies at 2 and 4, whose mean of 3 snaps to 3, the child moves
  // by -2 and the wrapper by 2.
  currentObject->Translate(-shift);
  object().Translate(shift);
}

void ItemSceneController::UnTrackingObject() {
  if (GameManager::IsEditing()) SpawnItemController::Instance()->SetUnSelected();
}

void ItemSceneController::RollBack() {
  object().SetPosition(beforeMovePosition);
  // Goes through SetDirection so that the active child, the box and the marker's size return along
  // with the side.
  SetDirection(beforeMoveLocalization);
}

bool grid::RemovePlacedItem(const Component& part, float seconds) {
  const auto placed = part.GetInParents<ItemSceneController>();
  if (placed) placed->object().Destroy(seconds);
  return placed != nullptr;
}
