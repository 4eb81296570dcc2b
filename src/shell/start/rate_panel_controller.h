#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
}

/// Asks for a rating. Five stars lead to the store page at once, four by way of a feedback page.
class RatePanelController : public engine::Component {
 public:
  /// Holds 1 once the player went to the store page.
  static constexpr const char* kRatedKey = "IsShowRate";

  static void Describe(engine::Class<RatePanelController>& c);
  void OnEnable() override;
  void OnStart() override { Initialized(); }

  void OnClickRate5Star();
  void OnClickRate4Star();

  engine::Ref<engine::ui::Button> maxStarButton;
  engine::Ref<engine::ui::Button> minStarButton;
  engine::Ref<engine::ui::Button> feadBackButton;
  engine::Ref<engine::Object> firstRatePanel;
  engine::Ref<engine::Object> nextRatePanel;

 private:
  void Initialized();
};
