#pragma once

#include "controls/picking.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class LineRenderer;
}

namespace controls {

enum class RopeType { None, Wire, Steel, Spring, Bandage };
inline std::vector<std::string_view> EnumNames(RopeType) { return {"None", "Wire", "Steel", "Spring", "Bandage"}; }

/// Strings a rope of the chosen kind from the body where the finger comes down to the body where it lifts, or to a new
/// pin in empty space. The kind has to be chosen again for every rope.
class RopeTool : public engine::Component {
 public:
  static void Describe(engine::Class<RopeTool>& c);
  /// Overrides call this first.
  void OnStart() override;
  void OnFrame() override;

  bool isSelected() const { return currentSelectedRope != RopeType::None; }
  /// Unchooses the kind.
  void ClearRope();

  engine::Ref<engine::LineRenderer> previewR;
  RopeType currentSelectedRope = RopeType::None;
  engine::Template wiredRopePrefap, elasticPrefap, steelPrefap, springPrefap;
  engine::Template pinPrefap;
  engine::LayerMask clickLayerMask;
  /// How far beside a body a finger still picks it, in the closest and the farthest view.
  float minSelectRadius = 0.25F;
  float maxSelectRadius = 1;

 protected:
  /// Chooses the kind, or unchooses it when it is the chosen one.
  void ToggleKind(RopeType kind);
  /// Lights the button of `currentSelectedRope`, and no other.
  virtual void ShowChosenKind() = 0;
  /// The scene was touched while no kind was chosen.
  virtual void LeaveRopeMode() = 0;
  /// The finger lifted on a body that the rope cannot end on.
  virtual void OnRefused() {}
  virtual float Reach() const { return FingerReach(minSelectRadius, maxSelectRadius); }

  /// The sandbox is in its rope mode.
  bool IsActiveBehavior = false;

 private:
  void OnTouchDownOne(engine::Vec2 pos);
  void OnTouchUpOne(engine::Vec2 pos);
  void OnSingleClick(engine::Vec2 pos);
  Pick GetColliderOnPoint(engine::Vec2 pos) const;
  const engine::Template& ChosenTemplate() const;
  engine::Ref<engine::Object> TieTo(engine::RigidBody* endRb, engine::Vec2 endPos, engine::Object* pin) const;

  Pick start_;
};

}  // namespace controls
