#pragma once

#include <map>

#include "gridsandbox/item_object.h"

namespace engine {
class SpriteRenderer;
}

/// The wrapper in which every placed item lives: one child for each mount side, of which one is active, and the
/// placement box by which the item claims its cells.
class ItemSceneController : public engine::Component {
 public:
  static void Describe(engine::Class<ItemSceneController>& c);

  /// Creates the children and hands each actor its variant. `point` is the target cell's coordinates.
  void Setup(const ItemHandle& item, int level, engine::Vec2 point);
  void SetDirection(localization side);
  localization Side() const { return lastLocalization; }
  /// Starts the active side's actors.
  void PlacementCompleted();
  void OnGameStarted() { DisableTracking(); }
  engine::Sprite GetItemSprite() const { return Level().sprt; }

  /// Whether its box, put at `point`, would overlap another item's. Boxes that merely touch do not.
  bool IntersecOther(engine::Vec2 point) const;
  bool IntersecOther() const { return IntersecOther(Position()); }
  /// Whether a finger there is on the item: on its box, or on a part that has strayed from it.
  bool Covers(engine::Vec2 point) const;
  /// Shows or hides the box's marker; the box blocks either way.
  void SetVisible(bool visible);
  void UpdateValid(bool valid);

  /// In the edit phase: begins a move under the finger's world point; ends the selection that the move made.
  void TrackingObject(engine::Vec2 finger);
  void UnTrackingObject();
  /// Returns to the place and side where the move began.
  void RollBack();

  ItemHandle m_currentItem;
  int currentLevel = 0;
  Localization currentLocalization;
  /// Marks a character that waits for the play phase.
  engine::Ref<engine::Object> currentTrackingObject;
  /// The marker, a sliced sprite.
  engine::Ref<engine::SpriteRenderer> visualRenderer;
  engine::Color validColor;
  engine::Color invalidColor;
  /// Its position minus the finger's, when the move began.
  engine::Vec2 currentOffset;

 private:
  const LevelItem& Level() const { return m_currentItem->Levels.at(currentLevel); }
  void DisableTracking();
  /// Brings the box to where the item's bodies have got to, without moving them.
  void CatchUpWithBodies();

  std::map<localization, engine::Ref<engine::Object>> localizations;
  engine::Ref<engine::Object> currentObject;
  engine::Vec2 boxSize_;
  localization lastLocalization = localization::center;
  localization beforeMoveLocalization = localization::center;
  engine::Vec2 beforeMovePosition;
};

namespace grid {
/// Destroys the placed item that `part` belongs to after that many seconds. False when it belongs to none.
bool RemovePlacedItem(const engine::Component& part, float seconds = 0);
}  // namespace grid
