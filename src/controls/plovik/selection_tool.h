#pragma once

#include <functional>

#include "controls/plovik/main_action_controller.h"

namespace engine {
class LineRenderer;
}

namespace Plovik {

class SelectableObject;
using Selectables = std::vector<engine::Ref<SelectableObject>>;

/// Keeps the selection. Each tap adds an object and a tap on nothing empties it; a finger held still on empty space
/// starts a rectangle, and the selection is then whatever that touches.
class SelectionTool : public engine::Component {
 public:
  static void Describe(engine::Class<SelectionTool>& c);
  /// Overrides call these first.
  void OnStart() override;
  void OnFrame() override;

  /// True tints all that is selected; false takes the tint off and empties the selection.
  void UpdateSelected(bool select);
  /// Drops destroyed objects, and tells whether any remain.
  bool IsNotEmpty();
  /// The selection without its destroyed objects; a copy, safe to walk while acting on them.
  Selectables Selected();
  /// The selected object when there is exactly one.
  engine::Ref<SelectableObject> SingleSelected();
  /// The mean position of the selected objects.
  engine::Vec2 CalculateCentroid();
  /// Shows what can be done to the selection, or nothing when it is empty.
  virtual void ShowSelectPanel() = 0;

  /// In the order of selection.
  Selectables currentSelectedObjects;
  engine::Color selectedColor;
  /// What a tap may select.
  engine::LayerMask selectMask;
  engine::Ref<engine::LineRenderer> lineRend;
  /// Seconds of holding still after which the rectangle starts.
  float multiselectThreshold = 0.5F;
  /// A rectangle is being drawn.
  bool isSelecting = false;
  /// A value editor is open, and no rectangle starts.
  bool isInControl = false;

 protected:
  static ACTION Mode() { return MainActionController::Instance()->currentAction; }
  static void ChangeMode(ACTION mode) { MainActionController::Instance()->ChangeMainAction(mode); }
  /// Closes the value editor that is open, if any. What it still holds, such as a number being typed, goes to the
  /// objects it was opened for.
  virtual void CloseEditor() = 0;

 private:
  /// Every change that a finger makes to the selection goes through here, whichever finger it is and whatever else
  /// happens in the same frame.
  void ChangeSelection(const std::function<void()>& change);
  void OnFirstPointDown(engine::Vec2 pos);
  void OnFirstPointUp(engine::Vec2 /*pos*/) { multiselectDelta = 0; }
  void OnSingleClicked(engine::Vec2 pos);
  void DrawRectangle();
  void SelectExactly(const engine::Rect& box);
  void EndRectangle();

  /// The corner where the rectangle began, in the world.
  engine::Vec2 initialMousePosition;
  float multiselectDelta = 0;
  /// The tap that ends erasing may have changed the mode by the time it is heard here.
  bool touchBeganErasing_ = false;
};

}  // namespace Plovik
