#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

namespace controls {

/// The help overlay: pages with a marker each, through which two buttons cycle.
class Tutorial : public engine::Component {
 public:
  /// 1 once either sandbox's overlay has been closed.
  static constexpr const char* kSeenKey = "tutorial";

  static void Describe(engine::Class<Tutorial>& c);

  void HelpCliccked() { TurnTo(0); }
  void Next() { TurnTo(currentIndex + 1); }
  void Prev() { TurnTo(currentIndex - 1); }
  void CloseTut();
  void OpenTutorialIndex(int indexTarget, float delay) { Run(OpenProcess(indexTarget, delay)); }

  engine::Ref<engine::Object> tutorialPanel;
  std::vector<engine::Ref<engine::ui::Image>> markers;
  std::vector<engine::Ref<engine::Object>> tutorialObjects;
  engine::Sprite selectedMarker;
  engine::Sprite normalMarker;
  int currentIndex = 0;

 private:
  /// Wraps round at both ends.
  void TurnTo(int page);
  engine::Routine OpenProcess(int indexTarget, float delay);
};

}  // namespace controls
