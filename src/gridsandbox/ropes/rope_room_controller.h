#pragma once

#include "controls/rope_tool.h"
#include "core/singleton.h"
#include "gridsandbox/main_action_controller.h"
#include "gridsandbox/ui_selected_buttton.h"

using RopeTypeRoom = controls::RopeType;

/// The grid room's view, which never zooms, as a place in a range of zooms.
class CameraRoom : public engine::Component {
 public:
  static void Describe(engine::Class<CameraRoom>& c);

  /// From 0 at `minZoom` to 1 at `maxZoom`.
  float currentZoom() const { return engine::InverseLerp(minZoom, maxZoom, kFixedZoom); }

  float minZoom = 1;
  float maxZoom = 5;

 private:
  static constexpr float kFixedZoom = 4.6F;
};

/// The button of one kind of rope.
class RopeRoomSelector : public UISelectedButtton {
 public:
  static void Describe(engine::Class<RopeRoomSelector>& c);

  void ButtonClicked() override;

  RopeTypeRoom rope = RopeTypeRoom::None;
};

/// The grid room's rope tool. Choosing a kind enters the `Rope` action, and any other action unchooses it.
class RopeRoomController : public Singleton<RopeRoomController, controls::RopeTool> {
 public:
  static void Describe(engine::Class<RopeRoomController>& c);

  /// Chooses that button's kind, or unchooses it when it is the chosen one.
  void SetRopeSelected(const RopeRoomSelector& button);
  void OnUnSelect() { ClearRope(); }

  std::vector<engine::Ref<RopeRoomSelector>> ropeButtons;
  engine::Ref<CameraRoom> cameraRoom;

 private:
  void OnInitialize() override;
  void ChangeAction(ACTION action);
  static void OnSelect();
  void ShowChosenKind() override;
  void LeaveRopeMode() override;
  float Reach() const override;
};
